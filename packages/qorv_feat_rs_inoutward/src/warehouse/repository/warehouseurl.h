#pragma once

#include <QString>

namespace qorv::warehouse {

/// The warehouse document paths (the detail's path is ApiUrl::urlGetWarehouseDetail).
struct WarehouseUrl
{
    static inline const QString kPrefix = QStringLiteral("/api/page/rs-inoutward/");
    static inline const QString kGetAll = kPrefix + QStringLiteral("get-all-transactions");
    static inline const QString kDelete = kPrefix + QStringLiteral("delete");
    static inline const QString kCreate = kPrefix + QStringLiteral("create");
    static inline const QString kUpdate = kPrefix + QStringLiteral("update");
};

} // namespace qorv::warehouse
