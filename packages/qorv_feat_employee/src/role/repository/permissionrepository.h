#pragma once

#include "model/permissionallrespone.h"
#include "model/permissionrequest.h"
#include "model/permissionrespone.h"
#include "model/permissionrolerequest.h"
#include "model/permissionrolerespone.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsebolist.h"
#include "response/baseresponsepos.h"

#include <QCoroTask>

namespace qorv::employee {

/// The role endpoints. Each call carries the owning controller's cancel token and returns the
/// back-end's envelope as it came (a refusal is a status-false envelope), or nothing when no
/// readable answer came (the request framework has reported it). Deleting is a PUT.
class PermissionRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET a page of roles: "page", "size", "keyword" as the query.
    QCoro::Task<std::optional<BaseResponseBoList<PermissionRespone>>> getAllPermisisonPaging(PermissionRequest request);
    /// GET ".../by-id/{id}".
    QCoro::Task<std::optional<BaseResponsePos<PermissionRoleRespone>>> getRoleById(qint64 id);
    /// GET the whole permission tree: the groups, each with its permissions.
    QCoro::Task<std::optional<BaseResponseBoList<PermissionAllRespone>>> getAllPermisison();
    /// POST the body of a new role; the answer's data is not read.
    QCoro::Task<std::optional<BaseResponsePos<>>> createPermission(PermissionRoleRequest request);
    /// PUT the body of a changed role; the answer's data is not read.
    QCoro::Task<std::optional<BaseResponsePos<>>> editPermission(PermissionRoleRequest request);
    /// PUT ".../delete/{id}" without a body.
    QCoro::Task<std::optional<BaseResponsePos<>>> deleteRoleById(qint64 id);
};

} // namespace qorv::employee
