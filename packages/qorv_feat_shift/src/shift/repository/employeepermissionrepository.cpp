/*
 * Turns the two employee calls into back-end requests and hands the raw answers to EnvelopeReader,
 * which gives the typed, possibly empty results. Both take their argument by value, so the
 * coroutine holds its own copy across the wait.
 */
#include "employeepermissionrepository.h"

#include "platform/record/recordio.h"
#include "repository/envelopereader.h"

namespace qorv::shift {

QCoro::Task<std::optional<BaseResponseBoList<EmployeeModel>>> EmployeePermissionRepository::getListStaff(
    ListEmployeeRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::of(request);
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/employee/config/get-with-paging"), RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<EmployeeModel>(answer, "employee/config/get-with-paging");
}

QCoro::Task<std::optional<BaseResponsePos<>>> EmployeePermissionRepository::updatePermission(EmployeeModel employee)
{
    RequestOptions options;
    // The model writes its own JSON object; the brackets around that text make it the array.
    options.jsonMap = RequestData::text("[" + employee.toJsonUpdatePermission() + "]");
    const auto answer = co_await baseSendRequest(
        QStringLiteral("/api/client/page/shift/update-permission"), RequestMethod::POST, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "shift/update-permission");
}

} // namespace qorv::shift
