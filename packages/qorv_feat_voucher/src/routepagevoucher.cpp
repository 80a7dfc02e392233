#include "routepagevoucher.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageVoucher::route()
{
    // One entry per page route, each added with its page.
    return {};
}

void registerVoucher(AppRegistration &app)
{
    app.addRoutes(RoutePageVoucher::package, RoutePageVoucher::route());
}

} // namespace qorv
