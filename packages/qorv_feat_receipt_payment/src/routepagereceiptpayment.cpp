#include "routepagereceiptpayment.h"

#include "list/receiptpaymentctrlimp.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageReceiptPayment::route()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {
        // The cash book, which the home screen's cash-book tile opens: the list on a phone, the
        // list and the form side by side on a tablet or desktop.
        {receiptPaymentRoute, receiptpayment::ReceiptPaymentCtrlImp::routePage(),
            [](const QVariant &) -> QObject * {
                return receiptpayment::ReceiptPaymentCtrlImp::obtain(Services::process());
            }},
    };
}

void registerReceiptPayment(AppRegistration &app)
{
    app.addRoutes(RoutePageReceiptPayment::package, RoutePageReceiptPayment::route());
}

} // namespace qorv
