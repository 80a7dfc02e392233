#pragma once

#include "platform/router/router.h"

namespace qorv {

/// The settings package's named pages: "/configAccount", "/changePassword", "/storeConfig",
/// "/deviceName", "/displayConfig", "/displayConfigDetail", "/historyVersion". Each feature
/// folder gives its own routes.
struct RoutePageSetting
{
    static QList<RouteDef> route();
};

QList<RouteDef> configAccountRoutes();
QList<RouteDef> changePasswordRoutes();
QList<RouteDef> storeConfigRoutes();
QList<RouteDef> deviceNameRoutes();
QList<RouteDef> displayConfigRoutes();
QList<RouteDef> historyVersionRoutes();

} // namespace qorv
