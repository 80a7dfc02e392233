#pragma once

#include "createorder/utils/createorderstate.h"

namespace qorv {

class CreateOrderCtrlImp;

/// Keeps the applied promotions and the gift lines consistent with each other and with the cart:
/// when a promotion stops holding its gifts go, when the last gift of a bill-gift promotion goes the
/// promotion goes, and a change of customer clears them all. Shows nothing, sends nothing.
class RemoveVoucherCtrl
{
public:
    explicit RemoveVoucherCtrl(CreateOrderCtrlImp &createOrderCtrl);

    /// Drops every bill-gift line when no bill-gift promotion is applied (outside return mode).
    void removeProdType102();
    /// Drops the gift lines whose tier no longer holds for the goods amount (outside return mode),
    /// then the bill-gift promotions left without a gift line. Goods lines always stay: only a
    /// gift line carries a tier that can stop holding.
    void removeType102WithCondition();
    /// Drops the bill-gift promotions when no gift line is left.
    void removeListVoucherType102();
    /// Drops the buy-X-get-Y promotions of the line's candidate tiers (the line leaves the cart).
    void removeVoucherType200(const OrderProductMB &line);
    /// Withdraws the line's buy-X-get-Y promotion when its gifts are no longer earned.
    void removeListPromotionType200(OrderProductMB &line);
    /// A change of customer: every promotion and every gift goes.
    void removeListProdVoucher();

private:
    CreateOrderState &state() const;

    CreateOrderCtrlImp &m_createOrderCtrl;
};

} // namespace qorv
