#pragma once

#include "platform/record/record.h"

namespace qorv::employee {

/// One role as the editor reads it by id. A `comId` of 0 marks a built-in role, which the editor
/// shows read-only.
struct PermissionRoleRespone
{
    qint64 id = 0;
    qint64 comId = 0;
    QString code;
    QString name;
    QList<qint64> permissions; ///< the ids of the tree nodes the role grants

    friend bool operator==(const PermissionRoleRespone &, const PermissionRoleRespone &) = default;

    [[nodiscard]] bool isBuiltIn() const { return comId == 0; }

    static constexpr auto fields()
    {
        using T = PermissionRoleRespone;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("comId", &T::comId),
            rec::field("code", &T::code),
            rec::field("name", &T::name),
            rec::field("permissions", &T::permissions),
        };
    }
};

} // namespace qorv::employee
