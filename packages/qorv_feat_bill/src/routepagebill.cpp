#include "routepagebill.h"

#include "createorder/controller/createorderctrlimp.h"
#include "platform/registry/registry.h"
#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageBill::route()
{
    // The page registers its controller by the abstract type, for the page's life.
    return {
        {createOrderRoute, QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/createorder/CreateOrderPage.qml")),
            [](const QVariant &args) -> QObject * {
                return Registry::instance().put<CreateOrderCtrl>(makeShared<CreateOrderCtrlImp>(args));
            }},
    };
}

void registerBill(AppRegistration &app)
{
    app.addRoutes(RoutePageBill::package, RoutePageBill::route());
}

} // namespace qorv
