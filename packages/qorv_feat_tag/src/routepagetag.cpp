#include "routepagetag.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageTag::route()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {};
}

void registerTag(AppRegistration &app)
{
    app.addRoutes(RoutePageTag::package, RoutePageTag::route());
}

} // namespace qorv
