#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The settings package's named pages. Each feature folder gives its own routes.
struct RoutePageSetting
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("setting");

    static inline const QString configAccountRoute = QStringLiteral("/configAccount");
    /// Argument: any value marks the forced change after a default password.
    static inline const QString changePasswordRoute = QStringLiteral("/changePassword");
    static inline const QString storeConfigRoute = QStringLiteral("/storeConfig");
    static inline const QString deviceNameRoute = QStringLiteral("/deviceName");
    static inline const QString displayConfigRoute = QStringLiteral("/displayConfig");
    /// Argument: a DisplayConfigArgument.
    static inline const QString displayConfigDetailRoute = QStringLiteral("/displayConfigDetail");
    static inline const QString historyVersionRoute = QStringLiteral("/historyVersion");

    /// The shared name of the device-name page, which another package may show without its route
    /// (as the body of a sheet).
    static inline const QString deviceNamePage = QStringLiteral("Setting/DeviceNamePage");

    static QList<RouteDef> route();
};

QList<RouteDef> configAccountRoutes();
QList<RouteDef> changePasswordRoutes();
QList<RouteDef> storeConfigRoutes();
QList<RouteDef> deviceNameRoutes();
QList<RouteDef> displayConfigRoutes();
QList<RouteDef> historyVersionRoutes();
/// The device-name page's file (the page of its route and the shared page).
QUrl deviceNamePageFile();

/// Registers the settings package: its routes (and, through them, its page controllers) and the
/// device-name page it shares.
void registerSetting(AppRegistration &app);

} // namespace qorv
