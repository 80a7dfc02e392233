#include "routepageapp.h"

#include "frame/frameroute.h"
#include "platform/registry/registry.h"
#include "platform/router/appregistration.h"
#include "splash/splashcontroller.h"

namespace qorv {

QList<RouteDef> RoutePageApp::route()
{
    return {
        FrameRoute::route(),
        {splashRoute, QUrl(QStringLiteral("qrc:/Tillora/App/qml/splash/SplashPage.qml")),
            [](const QVariant &) -> QObject * {
                // A first start whose store could not be made behind the login page comes back
                // to its splash, failure and retry.
                if (auto *splash = Registry::instance().find<SplashController>(); splash && splash->failed())
                    return splash;
                // Lives for the run, like the services it registers.
                return Registry::instance().put(makeShared<SplashController>(), {}, true);
            }},
    };
}

void registerApp(AppRegistration &app)
{
    app.addRoutes(RoutePageApp::package, RoutePageApp::route());
    app.addPage(RoutePageApp::homeTabPage, QUrl(QStringLiteral("qrc:/Tillora/App/qml/home/HomePage.qml")));
    app.addPage(RoutePageApp::settingTabPage, QUrl(QStringLiteral("qrc:/Tillora/App/qml/setting/SettingPage.qml")));
}

} // namespace qorv
