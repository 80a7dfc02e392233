/*
 * Sends the staff and store requests and reads each answer into a typed envelope. A call with a
 * record writes it as JSON text into the request options, while a call about one member puts the
 * id at the end of the path. Each method then suspends until the answer is there and hands it to
 * EnvelopeReader, which yields the page or single-item envelope. No state is kept between calls.
 */
#include "staffrepository.h"

#include "repository/envelopereader.h"

namespace qorv::employee {

// The request is taken by value, so the coroutine frame owns its copy and the caller's object may
// change or go while the answer is pending.
QCoro::Task<std::optional<BaseResponseBoList<StaffResponse>>> StaffRepository::getStaffs(BaseRequestList request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(kPage, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<StaffResponse>(answer, "employee/get-with-paging");
}

QCoro::Task<std::optional<BaseResponsePos<StaffResponse>>> StaffRepository::getDetailStaff(qint64 id)
{
    // kById ends in a slash, so id 42 asks for "/api/client/page/employee/by-id/42".
    const auto answer = co_await baseSendRequest(kById + QString::number(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<StaffResponse>(answer, "employee/by-id");
}

QCoro::Task<std::optional<BaseResponsePos<>>> StaffRepository::addStaff(CreateStaffRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(kCreate, RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "employee/create");
}

QCoro::Task<std::optional<BaseResponsePos<>>> StaffRepository::editStaff(EditStaffRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(kUpdate, RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "employee/update");
}

QCoro::Task<std::optional<BaseResponsePos<>>> StaffRepository::deleteStaff(qint64 id)
{
    // The id in the path is all that names the member; the call passes no options.
    const auto answer = co_await baseSendRequest(kDelete + QString::number(id), RequestMethod::PUT);
    co_return EnvelopeReader::pos<QJsonValue>(answer, "employee/delete");
}

QCoro::Task<std::optional<BaseResponseBoList<CompanyRespone>>> StaffRepository::getCompaniesPaging(
    CompanyRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(kCompanies, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<CompanyRespone>(answer, "company/get-with-paging");
}

} // namespace qorv::employee
