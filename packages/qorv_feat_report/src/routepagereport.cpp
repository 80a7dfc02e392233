#include "routepagereport.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> ReportPageRoute::routes()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {};
}

void registerReport(AppRegistration &app)
{
    app.addRoutes(ReportPageRoute::package, ReportPageRoute::routes());
}

} // namespace qorv
