#include "routepageproduct.h"

#include "productdetail/productdetailctrlimp.h"
#include "productgroup/productgroupctrl.h"
#include "productgroup/productgroupdetailctrlimp.h"
#include "productlist/productctrlimp.h"
#include "productunit/productunitctrlimp.h"
#include "toppinggroup/producttoppingctrlimp.h"
#include "toppinggroup/producttoppingdetailctrlimp.h"

#include "image/networkimagecache.h"
#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageProduct::route()
{
    using product::ProductDetailCtrlImp;
    // The product form: a product id to edit, or nothing for a new product. The conversion-unit
    // page of a phone: its argument is the form's hand-over record. The route table is where the
    // form's image cache is resolved.
    return {
        // The phone product list as a page of its own.
        {product::ProductCtrlImp::kRoute, product::ProductCtrlImp::routePage(),
            [](const QVariant &) -> QObject * { return product::ProductCtrlImp::obtain(); }},
        {ProductDetailCtrlImp::kRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/productdetail/ProductDetailPage.qml")),
            [](const QVariant &args) -> QObject * {
                return ProductDetailCtrlImp::obtain(NetworkImageCache::instance(), args);
            }},
        // The group form of a phone: the group's id to edit, or nothing for a new group.
        {product::ProductGroupCtrl::kDetailRoute, product::ProductGroupDetailCtrlImp::page(),
            [](const QVariant &args) -> QObject * { return product::ProductGroupDetailCtrlImp::obtain(args); }},
        {product::ProductUnitCtrlImp::kRoute, product::ProductUnitCtrlImp::page(),
            [](const QVariant &args) -> QObject * { return product::ProductUnitCtrlImp::obtain(args); }},
        // The topping-group list of a phone, and the topping-group form: a group id to edit, or
        // nothing for a new group (the page's sheet flag stays off).
        {product::ProductToppingCtrlImp::kRoute, product::ProductToppingCtrlImp::pageUrl(),
            [](const QVariant &) -> QObject * { return product::ProductToppingCtrlImp::obtain(); }},
        {product::ProductToppingCtrl::kDetailRoute, product::ProductToppingDetailCtrlImp::pageUrl(),
            [](const QVariant &args) -> QObject * { return product::ProductToppingDetailCtrlImp::obtain(args); }},
    };
}

void registerProduct(AppRegistration &app)
{
    app.addRoutes(RoutePageProduct::package, RoutePageProduct::route());
}

} // namespace qorv
