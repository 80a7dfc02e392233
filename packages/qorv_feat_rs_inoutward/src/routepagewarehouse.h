#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The warehouse package's route list, under the rs_inoutward place of the route table. Its pages
/// bring their routes; until then the table's pending routes keep their names.
struct RoutePageRsInOutWard
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("rs_inoutward");

    /// The document list (a split list and detail on a tablet or desktop).
    static inline const QString warehouseRoute = QStringLiteral("/warehouse");
    /// A phone's document detail: a DetailWarehouseArguments.
    static inline const QString warehouseDetailRoute = QStringLiteral("/warehouse_detail");
    /// The document form: a WarehouseArguments (the document to edit, or a new one's type).
    static inline const QString createImportWarehouseRoute = QStringLiteral("/createImportWarehouse");
    /// The product picker: a WarehouseArguments.
    static inline const QString selectProductImportWarehouseRoute = QStringLiteral("/selectProductImportWarehouse");

    static QList<RouteDef> route();
};

/// Registers the warehouse package: its routes (and, through them, its page controllers).
void registerRsInOutWard(AppRegistration &app);

} // namespace qorv
