/*
 * Defines toJson() for both request records, which keeps the JSON writer's header out of theirs.
 */
#include "permissionrequest.h"
#include "permissionrolerequest.h"

#include "platform/record/recordio.h"

namespace qorv::employee {

QByteArray PermissionRequest::toJson() const
{
    return rec::toJsonText(*this);
}

QByteArray PermissionRoleRequest::toJson() const
{
    return rec::toJsonText(*this);
}

} // namespace qorv::employee
