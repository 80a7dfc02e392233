#include "routepagekitchen.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageKitchen::route()
{
    return {};
}

void registerKitchen(AppRegistration &app)
{
    app.addRoutes(RoutePageKitchen::package, RoutePageKitchen::route());
}

} // namespace qorv
