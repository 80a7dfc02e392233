#include "routepagebill.h"

#include "createorder/controller/createorderctrlimp.h"
#include "platform/router/appregistration.h"
#include "topping/toppingpages.h"
#include "utils/routepageorder.h"

namespace qorv {

QList<RouteDef> RoutePageBill::route()
{
    // The page registers its controller by the abstract type, for the page's life.
    return {
        {RoutePageOrder::createOrderRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/createorder/CreateOrderPage.qml")),
            [](const QVariant &args) -> QObject * { return CreateOrderCtrlImp::obtain(args); }},
        // The topping picker of a phone (a tablet or desktop opens it as a sheet).
        ToppingPages::pickToppingRouteDef(),
    };
}

void registerBill(AppRegistration &app)
{
    app.addRoutes(RoutePageBill::package, RoutePageBill::route());
}

} // namespace qorv
