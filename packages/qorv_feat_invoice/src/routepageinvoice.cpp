#include "routepageinvoice.h"

#include "list/invoicesctrlimp.h"

#include "datefilter/datefiltermanager.h"
#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageInvoice::route()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {
        // The invoice list, which the home screen's e-invoice button opens: the phone list, or
        // the tabs, the list and the detail pane side by side on a tablet or desktop.
        {invoicesRoute, invoice::InvoicesCtrlImp::page(),
            [](const QVariant &) -> QObject * {
                return invoice::InvoicesCtrlImp::obtain(DateFilterManager::instance(), Services::process());
            }},
    };
}

void registerInvoice(AppRegistration &app)
{
    app.addRoutes(RoutePageInvoice::package, RoutePageInvoice::route());
}

} // namespace qorv
