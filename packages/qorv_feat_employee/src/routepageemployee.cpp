#include "routepageemployee.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageEmployee::route()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {};
}

void registerEmployee(AppRegistration &app)
{
    app.addRoutes(RoutePageEmployee::package, RoutePageEmployee::route());
}

} // namespace qorv
