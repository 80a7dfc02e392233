#include "routepagearea.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageArea::route()
{
    return {};
}

void registerArea(AppRegistration &app)
{
    app.addRoutes(RoutePageArea::package, RoutePageArea::route());
}

} // namespace qorv
