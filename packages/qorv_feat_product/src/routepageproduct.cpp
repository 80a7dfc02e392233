#include "routepageproduct.h"

#include "productdetail/productdetailctrlimp.h"
#include "productunit/productunitctrlimp.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageProduct::route()
{
    using product::ProductDetailCtrlImp;
    // The product form: a product id to edit, or nothing for a new product. The conversion-unit
    // page of a phone: its argument is the form's hand-over record.
    return {
        {ProductDetailCtrlImp::kRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/productdetail/ProductDetailPage.qml")),
            [](const QVariant &args) -> QObject * { return ProductDetailCtrlImp::obtain(args); }},
        {product::ProductUnitCtrlImp::kRoute, product::ProductUnitCtrlImp::page(),
            [](const QVariant &args) -> QObject * { return product::ProductUnitCtrlImp::obtain(args); }},
    };
}

void registerProduct(AppRegistration &app)
{
    app.addRoutes(RoutePageProduct::package, RoutePageProduct::route());
}

} // namespace qorv
