#include "routepagebill.h"

#include "controller/services.h"
#include "createorder/controller/createorderctrlimp.h"
#include "data/boxdatahiveimp.h"
#include "orderview/controller/orderviewctrlimp.h"
#include "orderview/detail/orderdetailctrlimp.h"
#include "platform/registry/registry.h"
#include "platform/router/appregistration.h"
#include "platform/store/localstore.h"
#include "topping/toppingpages.h"
#include "utils/routepageorder.h"

namespace qorv {

namespace {
/// The name the frame's bills tab shows its page by.
const QString kOrderTabPage = QStringLiteral("Bill/OrderPage");

QUrl orderPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/orderview/OrderPage.qml"));
}
} // namespace

QList<RouteDef> RoutePageBill::route()
{
    // The page registers its controller by the abstract type, for the page's life.
    return {
        {RoutePageOrder::createOrderRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/createorder/CreateOrderPage.qml")),
            [](const QVariant &args) -> QObject * { return CreateOrderCtrlImp::obtain(args); }},
        // The topping picker of a phone (a tablet or desktop opens it as a sheet).
        ToppingPages::pickToppingRouteDef(),
        // The bill detail of a phone (a tablet or desktop shows it in the bills list's pane).
        {RoutePageOrder::orderDetailRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Bill/qml/order/orderview/OrderDetailRoutePage.qml")),
            [](const QVariant &args) -> QObject * { return OrderDetailCtrlImp::obtain(args); }},
        // The bills list: the frame's bills tab shares its controller when it registered one.
        {RoutePageOrder::orderViewRoute, orderPage(),
            [](const QVariant &) -> QObject * { return OrderViewCtrlImp::findOrRegister(); }},
    };
}

void registerBill(AppRegistration &app)
{
    app.addService([] {
        Registry &registry = *Services::process().registry;
        // The splash puts the local store in the registry before it opens the offline boxes.
        auto hive = std::make_shared<BoxDataHiveImp>([&registry] { return registry.find<LocalStore>(); });
        registry.put<BoxDataHive>(std::move(hive), {}, true);
    });
    app.addRoutes(RoutePageBill::package, RoutePageBill::route());
    app.addPage(kOrderTabPage, orderPage());
}

} // namespace qorv
