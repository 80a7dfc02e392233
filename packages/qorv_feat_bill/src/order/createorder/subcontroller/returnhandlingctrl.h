#pragma once

#include "createorder/utils/returnutils.h"
#include "models/paymentmb.h"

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

    /// After the quantity given back of `line` changes: its buy-X-get-Y gifts, then the
    /// bill-amount gifts. Nothing outside return mode.
    void quantityChanged(OrderProductMB &line);
    /// The least quantity the cashier may give back of a gift (the promotion rule's share).
    [[nodiscard]] double minReturnQuantity(const OrderProductMB &gift) const;
    /// The promotions taken back, as the voucher line shows them.
    [[nodiscard]] QList<Voucher> voucherReturns() const;

    /// Checks the return and sends it with `payment`. A guard that holds stops it with its
    /// message, nothing sent; a refused or unanswered request leaves the screen as it was. True
    /// when the back-end took the return (the screen is closed then).
    QCoro::Task<bool> returnOrder(PaymentMB payment);

private:
    CreateOrderCtrlImp &m_createOrderCtrl;
    ReturnFloors m_floors;
};

} // namespace qorv
