#pragma once

#include "platform/record/record.h"

namespace qorv::employee {

/// One row of the role list: the role's name and code; its permissions are not read there.
struct PermissionRespone
{
    qint64 id = 0;
    std::optional<qint64> comId; ///< the store that owns the role (none when the back-end says none)
    QString code;
    QString name;
    QList<qint64> permissions;

    friend bool operator==(const PermissionRespone &, const PermissionRespone &) = default;

    static constexpr auto fields()
    {
        using T = PermissionRespone;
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
