#include "routepageprocessingarea.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageProcessingArea::route()
{
    return {};
}

void registerProcessingArea(AppRegistration &app)
{
    app.addRoutes(RoutePageProcessingArea::package, RoutePageProcessingArea::route());
}

} // namespace qorv
