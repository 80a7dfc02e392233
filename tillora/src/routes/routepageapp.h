#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The application's own pages: the main frame (FrameRoute's "/page_builder"), the splash, and
/// the frame's home and settings tabs.
struct RoutePageApp
{
    /// The package's place in the route table (the first).
    static inline const QString package = QStringLiteral("app");

    static inline const QString splashRoute = QStringLiteral("/splash_app");

    /// The shared names of the frame's own tab pages.
    static inline const QString homeTabPage = QStringLiteral("App/HomePage");
    static inline const QString settingTabPage = QStringLiteral("App/SettingPage");

    static QList<RouteDef> route();
};

/// Registers the application's own routes and tab pages.
void registerApp(AppRegistration &app);

} // namespace qorv
