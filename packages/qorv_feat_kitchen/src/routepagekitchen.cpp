#include "routepagekitchen.h"

#include "controller/processingctrlimp.h"
#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageKitchen::route()
{
    // The kitchen page registers its controller by the abstract type, for the page's life; the
    // page file picks the phone or the wide layout.
    return {
        {ProcessingCtrlImp::kRoute, QUrl(QStringLiteral("qrc:/Qorv/Kitchen/qml/kitchen/ProcessingManagePage.qml")),
            [](const QVariant &) -> QObject * { return ProcessingCtrlImp::findOrRegister(); }},
    };
}

void registerKitchen(AppRegistration &app)
{
    app.addRoutes(RoutePageKitchen::package, RoutePageKitchen::route());
}

} // namespace qorv
