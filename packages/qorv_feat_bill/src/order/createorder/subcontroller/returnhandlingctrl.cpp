#include "returnhandlingctrl.h"

#include "createorder/controller/createorderctrlimp.h"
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

void ReturnHandlingCtrl::quantityChanged(OrderProductMB &line)
{
    CreateOrderState &s = m_createOrderCtrl.state();
    if (!s.isReturn)
        return;
    updateVoucherProdReturn(s, line, &m_floors);
    updateReturnQuantityProdType102(s);
}

double ReturnHandlingCtrl::minReturnQuantity(const OrderProductMB &gift) const
{
    return m_floors.value(&gift, 0);
}

QList<Voucher> ReturnHandlingCtrl::voucherReturns() const
{
    return getVoucherReturns(m_createOrderCtrl.state());
}

QCoro::Task<bool> ReturnHandlingCtrl::returnOrder(PaymentMB payment)
{
    CreateOrderCtrlImp &c = m_createOrderCtrl;
    if (!c.state().isReturn)
        co_return false;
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
    const auto answer = co_await c.createOrderRepository().returnOrder(request, std::move(toppings));
    if (!owner)
        co_return false;
    if (!answer) {
        // The request service said what went wrong; the cashier's quantities stay.
        qCWarning(lcReturn) << "the return got no answer";
        co_return false;
    }
    if (!answer->status) {
        const QString text = messageNotification(answer->message);
        qCWarning(lcReturn) << "the back-end refused the return:" << text;
        c.showSnackBar(text.isEmpty() ? answer->reason : text, 2000, false);
        co_return false;
    }
    const qint64 id = c.state().orderModel.id.value_or(0);
    UiBus &ui = c.ui();
    c.router().back(QVariant(id));
    // The screen is gone now (and this with it): the bus outlives it.
    ui.showSnackBar(QStringLiteral("bills_returnOrderSuccess"), 2000, true);
    co_return true;
}

} // namespace qorv
