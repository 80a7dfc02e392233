#include "routepageinvoice.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageInvoice::route()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {};
}

void registerInvoice(AppRegistration &app)
{
    app.addRoutes(RoutePageInvoice::package, RoutePageInvoice::route());
}

} // namespace qorv
