#include "routepagesetting.h"

namespace qorv {

QList<RouteDef> RoutePageSetting::route()
{
    QList<RouteDef> r;
    r << configAccountRoutes() << changePasswordRoutes() << storeConfigRoutes() << deviceNameRoutes()
      << displayConfigRoutes() << historyVersionRoutes();
    return r;
}

} // namespace qorv
