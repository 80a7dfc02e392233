#include "routepageprint.h"

#include "feat/config_print/controller/adjustmodelctrlimp.h"
#include "feat/config_printer/createprinterpages.h"

namespace qorv {

QList<RouteDef> RoutePagePrint::route()
{
    QList<RouteDef> routes;
    // One entry per page, in the order the route table lists them.
    // The template editor; its argument is the template type (anything but an integer edits 1).
    routes << RouteDef{QStringLiteral("/adjust_model"),
        QUrl(QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/config_print/AdjustModelPage.qml")),
        [](const QVariant &args) -> QObject * { return AdjustModelCtrlImp::obtain(args); }};
    routes.append(CreatePrinterPages::routeDef());
    return routes;
}

} // namespace qorv
