/*
 * Declares the list and detail routes, each with its QML page and a factory that registers the
 * page's controller under its abstract type.
 */
#include "routepagesetting.h"

#include "controller/displayconfigctrlimp.h"
#include "controller/displayconfigdetailctrlimp.h"

namespace qorv {

QList<RouteDef> displayConfigRoutes()
{
    return {
        {RoutePageSetting::displayConfigRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Setting/qml/displayconfig/DisplayConfigPage.qml")),
            [](const QVariant &) -> QObject * {
                // Registration under DisplayConfigCtrl is what lets the detail find this list and
                // reload it after a save.
                return Registry::instance().put<DisplayConfigCtrl>(makeShared<DisplayConfigCtrlImp>());
            }},
        {RoutePageSetting::displayConfigDetailRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Setting/qml/displayconfig/DisplayConfigDetailPage.qml")),
            [](const QVariant &arguments) -> QObject * {
                // Stays empty when the route was opened with no argument or one of another type;
                // the detail then starts without data.
                std::optional<DisplayConfigArgument> argument;
                if (arguments.canConvert<DisplayConfigArgument>())
                    argument = arguments.value<DisplayConfigArgument>();
                // The flag marks the detail as opened by route, so a successful save goes back.
                return Registry::instance().put<DisplayConfigDetailCtrl>(
                    makeShared<DisplayConfigDetailCtrlImp>(std::move(argument), true));
            }},
    };
}

} // namespace qorv
