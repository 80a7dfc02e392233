/*
 * Sends the company-management requests through the base repository and reads each answer into a
 * typed envelope. Each method is a coroutine that resumes once the answer is in, then hands it to
 * the reader with a short endpoint name.
 */
#include "companyrepository.h"

#include "values/apiurlcompanymanage.h"

#include "repository/envelopereader.h"

namespace qorv::company {

// The request is taken by value so that the coroutine owns its copy; a reference could dangle once
// the caller moves on while the answer is awaited.
QCoro::Task<std::optional<BaseResponseBoList<CompanyOwner>>> CompanyRepository::getListCompanyWithPaging(
    BaseRequestList request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer
        = co_await baseSendRequest(ApiUrlCompanyManage::getWithPaging, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<CompanyOwner>(answer, "company/get-with-paging");
}

QCoro::Task<std::optional<BaseResponseBoList<CompanyOwner>>> CompanyRepository::getListCompanyOwner(qint64 userId)
{
    const auto answer = co_await baseSendRequest(ApiUrlCompanyManage::urlGetCompanyOwner(userId), RequestMethod::GET);
    co_return EnvelopeReader::page<CompanyOwner>(answer, "company/get-company-owner");
}

QCoro::Task<std::optional<BaseResponsePos<>>> CompanyRepository::updateCompany(
    CompanyBaseRequest request, bool isCreate)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJson());
    // Path and method hang on the same flag and must change together: true gives POST to "create",
    // false gives PUT to "update".
    const QString path = isCreate ? ApiUrlCompanyManage::create : ApiUrlCompanyManage::update;
    const RequestMethod method = isCreate ? RequestMethod::POST : RequestMethod::PUT;
    const auto answer = co_await baseSendRequest(path, method, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, isCreate ? "company/create" : "company/update");
}

} // namespace qorv::company
