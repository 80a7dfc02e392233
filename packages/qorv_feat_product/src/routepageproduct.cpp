#include "routepageproduct.h"

#include "productunit/productunitctrlimp.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageProduct::route()
{
    // The conversion-unit page of a phone; its argument is the form's hand-over record.
    return {
        {product::ProductUnitCtrlImp::kRoute, product::ProductUnitCtrlImp::page(),
            [](const QVariant &args) -> QObject * { return product::ProductUnitCtrlImp::obtain(args); }},
    };
}

void registerProduct(AppRegistration &app)
{
    app.addRoutes(RoutePageProduct::package, RoutePageProduct::route());
}

} // namespace qorv
