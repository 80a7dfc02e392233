#include "routepagereport.h"

#include "page/reportpagecontroller.h"
#include "profit/productprofitstatscontroller.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> ReportPageRoute::routes()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {
        // The detailed report page: four tabs on a phone, three on a tablet or desktop.
        {report::ReportPageController::kRoute, report::ReportPageController::page(),
            [](const QVariant &) -> QObject * { return report::ReportPageController::obtain(Services::process()); }},
        // The product profit page of the layout of the moment.
        {report::ProductProfitStatsController::kRoute, report::ProductProfitStatsController::page(),
            [](const QVariant &) -> QObject * {
                return report::ProductProfitStatsController::obtain(Services::process());
            }},
    };
}

void registerReport(AppRegistration &app)
{
    app.addRoutes(ReportPageRoute::package, ReportPageRoute::routes());
}

} // namespace qorv
