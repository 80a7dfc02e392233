#include "routepageproduct.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageProduct::route()
{
    return {};
}

void registerProduct(AppRegistration &app)
{
    app.addRoutes(RoutePageProduct::package, RoutePageProduct::route());
}

} // namespace qorv
