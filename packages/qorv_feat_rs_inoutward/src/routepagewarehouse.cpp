#include "routepagewarehouse.h"

#include "detail/warehousedetailctrlimp.h"
#include "form/createimportwarehousectrlimp.h"
#include "list/warehousectrlimp.h"
#include "picker/selectproductwarehousectrlimp.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageRsInOutWard::route()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {
        // The document list: the phone page, or the list beside the detail on a wider window.
        {warehouseRoute, warehouse::WarehouseCtrlImp::routePage(),
            [](const QVariant &) -> QObject * { return warehouse::WarehouseCtrlImp::obtain(Services::process()); }},
        // A phone's document detail: the DetailWarehouseArguments of the tapped document.
        {warehouseDetailRoute, warehouse::WarehouseDetailCtrlImp::routePage(),
            [](const QVariant &args) -> QObject * {
                return warehouse::WarehouseDetailCtrlImp::obtain(args, Services::process());
            }},
        // The document form (a phone's page): the WarehouseArguments of the document, or none
        // for a new receipt.
        {warehouse::CreateImportWarehouseCtrl::kRoute,
            QUrl(QStringLiteral("qrc:/Qorv/RsInoutward/qml/warehouse/form/CreateImportWarehousePage.qml")),
            [](const QVariant &args) -> QObject * {
                return warehouse::CreateImportWarehouseCtrlImp::obtain(args, Services::process());
            }},
        // The product picker (with the form beside it on a tablet or desktop): the
        // WarehouseArguments of the document.
        {warehouse::SelectProductWarehouseCtrl::kRoute,
            QUrl(QStringLiteral("qrc:/Qorv/RsInoutward/qml/warehouse/picker/SelectProductImportWarehousePage.qml")),
            [](const QVariant &args) -> QObject * {
                return warehouse::SelectProductWarehouseCtrlImp::obtain(args, Services::process());
            }},
    };
}

void registerRsInOutWard(AppRegistration &app)
{
    app.addRoutes(RoutePageRsInOutWard::package, RoutePageRsInOutWard::route());
}

} // namespace qorv
