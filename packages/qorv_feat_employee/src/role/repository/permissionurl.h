/*
 * Builds the paths of the role endpoints from one shared prefix, as constants or, where an id is
 * needed, through functions.
 */
#pragma once

#include <QString>

namespace qorv::employee {

/// The role paths.
struct PermissionUrl
{
    // Must stay above the constants built from it, since they are initialised in order of
    // declaration.
    static inline const QString kPrefix = QStringLiteral("/api/client/page/role/");
    static inline const QString kPage = kPrefix + QStringLiteral("get-with-paging");
    static inline const QString kTree = kPrefix + QStringLiteral("permission/get-all");
    static inline const QString kCreate = kPrefix + QStringLiteral("create");
    static inline const QString kUpdate = kPrefix + QStringLiteral("update");

    [[nodiscard]] static QString getRoleById(qint64 id)
    {
        // Id 42 gives the prefix followed by "by-id/42".
        return kPrefix + QStringLiteral("by-id/") + QString::number(id);
    }
    [[nodiscard]] static QString deleteRolebyId(qint64 id)
    {
        return kPrefix + QStringLiteral("delete/") + QString::number(id);
    }
};

} // namespace qorv::employee
