#include "routepagesetting.h"

#include "storeconfig/controller/configctrlimp.h"

namespace qorv {

QList<RouteDef> storeConfigRoutes()
{
    return {
        // Any argument marks a page opened by route; the registered controller is shared with a
        // page embedded in the settings screen.
        {RoutePageSetting::storeConfigRoute, QUrl(QStringLiteral("qrc:/Qorv/Setting/qml/storeconfig/ConfigPage.qml")),
            [](const QVariant &) -> QObject * { return ConfigCtrlImp::obtain(); }},
    };
}

} // namespace qorv
