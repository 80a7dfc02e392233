/*
 * Declares the version history route; its factory ignores the arguments and registers a new
 * controller under the abstract VersionCtrl type.
 */
#include "routepagesetting.h"

#include "controller/versionctrlimp.h"

namespace qorv {

QList<RouteDef> historyVersionRoutes()
{
    return {
        {RoutePageSetting::historyVersionRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Setting/qml/historyversion/HistoryVersionPage.qml")),
            [](const QVariant &) -> QObject * {
                return Registry::instance().put<VersionCtrl>(makeShared<VersionCtrlImp>());
            }},
    };
}

} // namespace qorv
