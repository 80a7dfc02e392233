#include "routepageprint.h"

#include "feat/config_printer/createprinterpages.h"

namespace qorv {

QList<RouteDef> RoutePagePrint::route()
{
    QList<RouteDef> routes;
    // One entry per page, in the order the route table lists them.
    routes.append(CreatePrinterPages::routeDef());
    return routes;
}

} // namespace qorv
