/*
 * Runs the return mode of a bill: gifts are adjusted as returned quantities change, and the
 * confirmed return is sent to the back-end. confirmReturnOrder asks for the payment and hands it
 * to returnOrder, which checks, builds and sends the request, then leaves the screen. `m_sending`
 * lets one return through at a time, and `m_floors` links giftsFollow, which passes it on by
 * pointer, with minReturnQuantity, which reads it.
 */
#include "returnhandlingctrl.h"

#include "createorder/controller/createorderctrlimp.h"
#include "createorder/utils/ordertotals.h"
#include "models/billconversions.h"
#include "orderhandlingctrlimp.h"
#include "platform/router/router.h"
#include "producthandlingctrlimp.h"
#include "utils/orderutils.h"

#include <QLoggingCategory>
#include <QPointer>

namespace qorv {

Q_LOGGING_CATEGORY(lcReturn, "qorv.bill.return")

ReturnHandlingCtrl::ReturnHandlingCtrl(CreateOrderCtrlImp &createOrderCtrl)
    : m_createOrderCtrl(createOrderCtrl)
{
}

void ReturnHandlingCtrl::giftsFollow(OrderProductMB &line)
{
    updateVoucherProdReturn(m_createOrderCtrl.state(), line, &m_floors);
}

void ReturnHandlingCtrl::billGiftsFollow()
{
    updateReturnQuantityProdType102(m_createOrderCtrl.state());
}

double ReturnHandlingCtrl::minReturnQuantity(const OrderProductMB &gift) const
{
    // Keyed by the gift's address, so a copy of the line, or one not recorded, reads 0.
    return m_floors.value(&gift, 0);
}

QList<Voucher> ReturnHandlingCtrl::voucherReturns() const
{
    return getVoucherReturns(m_createOrderCtrl.state());
}

double ReturnHandlingCtrl::getValue(double value) const
{
    return m_createOrderCtrl.state().isReturn ? 0.0 : value;
}

ReturnProductController ReturnHandlingCtrl::returnVoucherProd(const OrderProductMB &line) const
{
    // The lambda captures `this`, so the returned controller must not outlive this object.
    return ReturnProductController(
        m_createOrderCtrl.state(), line, [this](const OrderProductMB &gift) { return minReturnQuantity(gift); });
}

void ReturnHandlingCtrl::returnVoucherProdClosed()
{
    // The discount is updated before the change is announced, so listeners read the new figure.
    updateDiscountOrder(m_createOrderCtrl.state());
    m_createOrderCtrl.orderChanged();
}

QCoro::Task<bool> ReturnHandlingCtrl::confirmReturnOrder()
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    if (!c.state().isReturn || m_sending)
        co_return false;
    const QPointer<CreateOrderCtrlImp> owner(&c);
    // Named before the wait: GCC 12 cannot keep a string literal's array across a coroutine's await.
    const QString title = QStringLiteral("bills_confirmGiveBackProduct");
    const auto payment = co_await c.orderHandlingCtrl().openPaymentSheet(c.orderHandlingCtrl().showPayment(), title);
    if (!owner || !payment)
        co_return false; // closed without confirming: nothing is sent
    co_return co_await returnOrder(*payment);
}

QCoro::Task<bool> ReturnHandlingCtrl::returnOrder(PaymentMB payment)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    // Checked again because the mode may have changed, or another return started, while the
    // payment sheet was open.
    if (!c.state().isReturn)
        co_return false;
    if (m_sending) {
        qCWarning(lcReturn) << "a return is on its way: this one is not sent";
        co_return false;
    }
    const QString refusal = returnRefusal(c.state());
    if (!refusal.isEmpty()) {
        qCWarning(lcReturn) << "the return is not sent:" << refusal;
        c.showSnackBar(refusal, 2000, false);
        co_return false;
    }
    c.productHandlingCtrl().convertListProductRequest();
    const OrderModelBE request = c.orderHandlingCtrl().initData(false, mapToOrderPaymentRequest(payment));
    QList<ReturnLine> toppings;
    for (const ProductToppingMB &t : c.productHandlingCtrl().listToppingRequest())
        toppings.append(t);

    const QPointer<CreateOrderCtrlImp> owner(&c);
    // Set after the last check that can refuse, so a refused return does not block the next one;
    // cleared as soon as the wait ends, with or without an answer, so a failed one can be sent
    // again.
    m_sending = true;
    const auto answer = co_await c.createOrderRepository().returnOrder(request, std::move(toppings));
    if (!owner)
        co_return false;
    m_sending = false;
    if (!answer) {
        // The request service said what went wrong; the cashier's quantities stay.
        qCWarning(lcReturn) << "the return got no answer";
        co_return false;
    }
    if (!answer->status) {
        const QString text = messageNotification(answer->message);
        qCWarning(lcReturn) << "the back-end refused the return:" << text;
        // The back-end's `reason` stands in when the message gives no text.
        c.showSnackBar(text.isEmpty() ? answer->reason : text, 2000, false);
        co_return false;
    }
    // The id and the bus are both taken before `back`, because `c` may not be used after the
    // screen closes.
    const qint64 id = c.state().orderModel.id.value_or(0);
    UiBus &ui = c.ui();
    c.router().back(QVariant(id));
    // The screen is gone now (and this with it): the bus outlives it.
    ui.showSnackBar(QStringLiteral("bills_returnOrderSuccess"), 2000, true);
    co_return true;
}

} // namespace qorv
