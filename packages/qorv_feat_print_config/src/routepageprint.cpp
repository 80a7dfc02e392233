#include "routepageprint.h"

namespace qorv {

QList<RouteDef> RoutePagePrint::route()
{
    QList<RouteDef> routes;
    // One entry per page, in the order the route table lists them.
    return routes;
}

} // namespace qorv
