#include "routepagewarehouse.h"

#include "detail/warehousedetailctrlimp.h"
#include "list/warehousectrlimp.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageRsInOutWard::route()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {};
}

void registerRsInOutWard(AppRegistration &app)
{
    app.addRoutes(RoutePageRsInOutWard::package, RoutePageRsInOutWard::route());
}

} // namespace qorv
