#include "routepagewarehouse.h"

#include "detail/warehousedetailctrlimp.h"
#include "list/warehousectrlimp.h"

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
    };
}

void registerRsInOutWard(AppRegistration &app)
{
    app.addRoutes(RoutePageRsInOutWard::package, RoutePageRsInOutWard::route());
}

} // namespace qorv
