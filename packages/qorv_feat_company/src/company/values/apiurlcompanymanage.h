#pragma once

#include <QString>

namespace qorv::company {

/// The paths of the company-management endpoints, under "/api/page/company/".
struct ApiUrlCompanyManage
{
    static inline const QString prefix = QStringLiteral("/api/page/company/");
    static inline const QString getWithPaging = prefix + QStringLiteral("get-with-paging");
    static inline const QString create = prefix + QStringLiteral("create");
    static inline const QString update = prefix + QStringLiteral("update");

    /// The owner companies of the user `userId` (0 when the session has none), in decimal.
    [[nodiscard]] static QString urlGetCompanyOwner(qint64 userId)
    {
        return prefix + QStringLiteral("get-company-owner/") + QString::number(userId);
    }
};

} // namespace qorv::company
