#pragma once

#include "createorder/utils/returnutils.h"
#include "models/paymentmb.h"
#include "returnproductcontroller.h"

#include <QCoro/QCoroTask>

namespace qorv {

class CreateOrderCtrlImp;

/// Return mode of the create-order screen: re-derives the gifts that come back after each
/// quantity change, and checks and sends the return. The promotions taken back are derived when
/// asked, never stored.
class ReturnHandlingCtrl
{
public:
    explicit ReturnHandlingCtrl(CreateOrderCtrlImp &createOrderCtrl);

    /// After the quantity given back of `line` changes, before its amounts: the buy-X-get-Y gifts
    /// that come back with it. Nothing outside return mode.
    void giftsFollow(OrderProductMB &line);
    /// After the bill's amounts: the bill-amount gifts that come back whole. Nothing outside
    /// return mode.
    void billGiftsFollow();
    /// The least quantity the cashier may give back of a gift (the promotion rule's share).
    [[nodiscard]] double minReturnQuantity(const OrderProductMB &gift) const;
    /// The promotions taken back, as the voucher line shows them.
    [[nodiscard]] QList<Voucher> voucherReturns() const;

    /// A money figure of the screen that a return does not show: 0 in return mode.
    [[nodiscard]] double getValue(double value) const;

    /// The gift-return sheet of `line` (titled ReturnProductController::title): its gifts, its
    /// tier and the floors the last quantity change set. No page shows it yet; the screen's side
    /// is the controller.
    [[nodiscard]] ReturnProductController returnVoucherProd(const OrderProductMB &line) const;
    /// The gift-return sheet closed (confirmed or not): the bill from its discount step.
    void returnVoucherProdClosed();

    /// The main button in return mode: the payment sheet titled "Xác nhận trả hàng", then the
    /// return with the payment it closed with; nothing when it closed without one.
    QCoro::Task<bool> confirmReturnOrder();
    /// A return is on its way: another one is not sent meanwhile.
    [[nodiscard]] bool isSending() const { return m_sending; }

    /// Checks the return and sends it with `payment`. A guard that holds stops it with its
    /// message, nothing sent; a refused or unanswered request leaves the screen as it was. True
    /// when the back-end took the return (the screen is closed then).
    QCoro::Task<bool> returnOrder(PaymentMB payment);

private:
    CreateOrderCtrlImp &m_createOrderCtrl;
    ReturnFloors m_floors;
    bool m_sending = false;
};

} // namespace qorv
