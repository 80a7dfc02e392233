#include "routepageinvoice.h"

#include "detail/invoicelistlinkof.h"
#include "detail/invoicesdetailctrlimp.h"
#include "edit/invoiceseditctrlimp.h"
#include "list/invoicesctrlimp.h"
#include "pdf/invoiceviewcontrollerimp.h"

#include "datefilter/datefiltermanager.h"
#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageInvoice::route()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {
        // The editor: the InvoiceResponse to edit.
        {invoice::InvoicesEditCtrlImp::kRoute, invoice::InvoicesEditCtrlImp::page(),
            [](const QVariant &args) -> QObject * {
                const Services &services = Services::process();
                return invoice::InvoicesEditCtrlImp::obtain(args, services, invoice::listLinkOf(*services.registry));
            }},
        // The invoice list, which the home screen's e-invoice button opens: the phone list, or
        // the tabs, the list and the detail pane side by side on a tablet or desktop.
        {invoicesRoute, invoice::InvoicesCtrlImp::page(),
            [](const QVariant &) -> QObject * {
                const Services &services = Services::process();
                return invoice::InvoicesCtrlImp::obtain(services.dates(), services, invoice::detailPaneOf(services));
            }},
        // A phone's invoice detail: the invoice id.
        {invoice::InvoicesDetailCtrlImp::kRoute, invoice::InvoicesDetailCtrlImp::page(),
            [](const QVariant &args) -> QObject * {
                const Services &services = Services::process();
                return invoice::InvoicesDetailCtrlImp::obtain(invoice::InvoicesDetailCtrlImp::idOf(args), services,
                    invoice::InvoicesDetailCtrlImp::sharedEmailState(*services.registry),
                    invoice::listLinkOf(*services.registry));
            }},
        // The invoice's PDF view: {"filePath", "idInvoice"} from the detail.
        {invoice::InvoiceViewControllerImp::kRoute, invoice::InvoiceViewControllerImp::page(),
            [](const QVariant &args) -> QObject * { return invoice::InvoiceViewControllerImp::obtain(args); }},
    };
}

void registerInvoice(AppRegistration &app)
{
    app.addRoutes(RoutePageInvoice::package, RoutePageInvoice::route());
}

} // namespace qorv
