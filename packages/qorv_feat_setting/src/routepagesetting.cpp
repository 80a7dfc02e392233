/*
 * Joins the route lists of the settings features into one table and registers it under the
 * package's name, together with the device-name page that is shared.
 */
#include "routepagesetting.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageSetting::route()
{
    QList<RouteDef> r;
    r << configAccountRoutes() << changePasswordRoutes() << storeConfigRoutes() << deviceNameRoutes()
      << displayConfigRoutes() << historyVersionRoutes();
    return r;
}

void registerSetting(AppRegistration &app)
{
    app.addRoutes(RoutePageSetting::package, RoutePageSetting::route());
    app.addPage(RoutePageSetting::deviceNamePage, deviceNamePageFile());
}

} // namespace qorv
