#include "routepagereceiptpayment.h"

#include "form/createreceiptpaymentctrlimp.h"
#include "list/receiptpaymentctrlimp.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageReceiptPayment::route()
{
    // One entry per page route, each added with its page under its own line below. The route
    // table is where each page's services are resolved (the process's, handed to the controller).
    QList<RouteDef> routes;
    // "/receipt_payment": the list, or list and form side by side on a tablet or desktop.
    routes.append(
        {receiptPaymentRoute, receiptpayment::ReceiptPaymentCtrlImp::routePage(), [](const QVariant &) -> QObject * {
             return receiptpayment::ReceiptPaymentCtrlImp::obtain(Services::process());
         }});

    // "/create_receipt_payment": a phone's form, a ReceiptPaymentByIdRequest as the argument.
    routes.append({createReceiptPaymentRoute, createReceiptPaymentPage, [](const QVariant &args) -> QObject * {
                       return receiptpayment::CreateReceiptPaymentCtrlImp::obtain(args, Services::process());
                   }});

    return routes;
}

void registerReceiptPayment(AppRegistration &app)
{
    app.addRoutes(RoutePageReceiptPayment::package, RoutePageReceiptPayment::route());
}

} // namespace qorv
