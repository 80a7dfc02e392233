#include "routepageproduct.h"

#include "productdetail/productdetailctrlimp.h"
#include "productlist/productctrlimp.h"
#include "productunit/productunitctrlimp.h"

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
        {product::ProductUnitCtrlImp::kRoute, product::ProductUnitCtrlImp::page(),
            [](const QVariant &args) -> QObject * { return product::ProductUnitCtrlImp::obtain(args); }},
    };
}

void registerProduct(AppRegistration &app)
{
    app.addRoutes(RoutePageProduct::package, RoutePageProduct::route());
}

} // namespace qorv
