/*
 * Sends the role requests and turns each raw answer into a typed envelope. Every method follows
 * the same path: build the options if there is a body or query, wait for baseSendRequest, then
 * hand the answer to EnvelopeReader. No state is kept between calls, and a missing or refused
 * answer is left for the caller to tell apart.
 */
#include "permissionrepository.h"

#include "permissionurl.h"

#include "repository/envelopereader.h"

namespace qorv::employee {

QCoro::Task<std::optional<BaseResponseBoList<PermissionRespone>>> PermissionRepository::getAllPermisisonPaging(
    PermissionRequest request)
{
    RequestOptions options;
    // The request becomes text before the wait, so the paging values are fixed at the moment of
    // the call.
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(PermissionUrl::kPage, RequestMethod::GET, std::move(options));
    co_return EnvelopeReader::page<PermissionRespone>(answer, "role/get-with-paging");
}

QCoro::Task<std::optional<BaseResponsePos<PermissionRoleRespone>>> PermissionRepository::getRoleById(qint64 id)
{
    const auto answer = co_await baseSendRequest(PermissionUrl::getRoleById(id), RequestMethod::GET);
    co_return EnvelopeReader::pos<PermissionRoleRespone>(answer, "role/by-id");
}

QCoro::Task<std::optional<BaseResponseBoList<PermissionAllRespone>>> PermissionRepository::getAllPermisison()
{
    const auto answer = co_await baseSendRequest(PermissionUrl::kTree, RequestMethod::GET);
    // The tree arrives in the same list envelope as a page of roles, hence the page reader
    // although no page is asked for.
    co_return EnvelopeReader::page<PermissionAllRespone>(answer, "role/permission/get-all");
}

QCoro::Task<std::optional<BaseResponsePos<>>> PermissionRepository::createPermission(PermissionRoleRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(PermissionUrl::kCreate, RequestMethod::POST, std::move(options));
    // No record type is expected in this answer, so its data stays a plain QJsonValue.
    co_return EnvelopeReader::pos<QJsonValue>(answer, "role/create");
}

QCoro::Task<std::optional<BaseResponsePos<>>> PermissionRepository::editPermission(PermissionRoleRequest request)
{
    RequestOptions options;
    options.jsonMap = RequestData::text(request.toJson());
    const auto answer = co_await baseSendRequest(PermissionUrl::kUpdate, RequestMethod::PUT, std::move(options));
    co_return EnvelopeReader::pos<QJsonValue>(answer, "role/update");
}

QCoro::Task<std::optional<BaseResponsePos<>>> PermissionRepository::deleteRoleById(qint64 id)
{
    // The id travels in the path alone, so no options are built.
    const auto answer = co_await baseSendRequest(PermissionUrl::deleteRolebyId(id), RequestMethod::PUT);
    co_return EnvelopeReader::pos<QJsonValue>(answer, "role/delete");
}

} // namespace qorv::employee
