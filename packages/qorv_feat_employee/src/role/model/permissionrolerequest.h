#pragma once

#include "platform/record/record.h"

#include <QByteArray>

namespace qorv::employee {

/// The body of creating (no id) or updating a role. `comId` is always the session's store.
struct PermissionRoleRequest
{
    QString code;
    std::optional<qint64> id;
    QString name;
    qint64 comId = 0;
    QList<qint64> permissions; ///< the ticked nodes, each once, in tree order

    friend bool operator==(const PermissionRoleRequest &, const PermissionRoleRequest &) = default;

    static constexpr auto fields()
    {
        using T = PermissionRoleRequest;
        return std::tuple{
            rec::field("code", &T::code),
            rec::field("id", &T::id),
            rec::field("name", &T::name),
            rec::field("comId", &T::comId),
            rec::field("permissions", &T::permissions),
        };
    }
    [[nodiscard]] QByteArray toJson() const;
};

} // namespace qorv::employee
