/*
 * Fills in sample bills and one sample dish and hands them to the sheets' own static openers. Only
 * the card case goes further: after a short delay it looks up the sheet's controller in the
 * registry and sets it as a cashier would.
 */
#include "paymentgallery.h"

#include "cancelkitchensheet.h"
#include "controller/cancelkitchenctrl.h"
#include "controller/paymentcontroller.h"
#include "paymentsheet.h"
#include "platform/registry/registry.h"

#include <QTimer>

using namespace qorv;

namespace {

PaymentArgument bill(double total, std::optional<double> cardMoney, bool isRefund = false)
{
    PaymentArgument a;
    a.totalAmount = total;
    // Derived from the optional, so the flag and the card's amount cannot disagree; nullopt means
    // a bill without a card.
    a.haveCard = cardMoney.has_value();
    a.cardMoney = cardMoney;
    a.isRefund = isRefund;
    return a;
}

} // namespace

void PaymentGallery::openPayment()
{
    PaymentSheet::show(bill(185000, std::nullopt), QStringLiteral("order_confirmPaymentOrder"));
}

void PaymentGallery::openPaymentCard()
{
    PaymentSheet::show(bill(100000, 30000), QStringLiteral("bills_confirmPayment"));
    // The sheet's page makes its controller when the overlay builds it.
    QTimer::singleShot(100, [] {
        PaymentController *c = Registry::instance().find<PaymentController>();
        // When no controller is registered by then, the sheet simply stays as it opened.
        if (!c)
            return;
        c->switchPaymentByCart(true);
        c->setDebit(QStringLiteral("50000"));
        c->chooseMethod(PaymentController::Other);
        c->otherMethodField()->setText(QStringLiteral("Ví điện tử"));
    });
}

void PaymentGallery::openRefund()
{
    PaymentSheet::show(bill(250000, std::nullopt, true), QStringLiteral("bills_confirmRefund"));
}

void PaymentGallery::openCancelKitchen()
{
    OrderProductMB line;
    line.productName = QStringLiteral("Cà phê sữa đá");
    line.quantity = 5;
    line.notifiedQuantity = 5;
    line.deliveredQuantity = 2;
    // The 3 is the 5 notified less the 2 delivered, worked out by hand, so change it together with
    // the line.
    CancelKitchenSheet::show(line, 3);
}
