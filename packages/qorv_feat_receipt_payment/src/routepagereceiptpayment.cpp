#include "routepagereceiptpayment.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageReceiptPayment::route()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {};
}

void registerReceiptPayment(AppRegistration &app)
{
    app.addRoutes(RoutePageReceiptPayment::package, RoutePageReceiptPayment::route());
}

} // namespace qorv
