#pragma once

#include "createorderstate.h"

#include <optional>

namespace qorv {

// The totals chain of the bill being sold: every change of the cart, a discount, the vouchers or
// the customer ends in updateMutipleItemOrder; a change of the VAT or the tax reduction runs only
// its tail. Each step works on the state handed to it and writes the bill's totals.
//
// VAT per line (mode 2): the bill's VAT is the sum of what each line, each topping and each gift
// line carries at the rate it is sold at, less the VAT of the bill-level discounts. So the bill
// always equals the sum of its request lines.

/// The whole chain. Returns the tiered discount that has just stopped applying, for the caller's
/// warning ("order_warningNotApplyPromotion"), or none.
[[nodiscard]] std::optional<double> updateMutipleItemOrder(CreateOrderState &s, bool isReCalulation = true);

/// Step 1: the goods amount of the cart, the voucher amount, the order discount by percent and the
/// line discounts; with the flag, the tail after it.
void updateDiscountOrder(CreateOrderState &s, bool isReCalulation = true);
/// The tail: quantity and amount, pre-tax, VAT, tax reduction and total.
void updateTotalPreTaxOrder(CreateOrderState &s);
void updateQuantityAndAmountOrder(CreateOrderState &s);
/// The bill's pre-tax amount: the goods amount less vouchers and order discount.
[[nodiscard]] double setTotalPretax(const CreateOrderState &s);
/// The bill's VAT by mode, then the tax reduction and the total.
void updateVatAmountOrder(CreateOrderState &s);
/// The bill's tax reduction from its rate (with `isCal`), then the total.
void updateDiscountVat(CreateOrderState &s, bool isCal = true);
/// The amount the customer pays.
void updateTotalAmount(CreateOrderState &s, bool isReCalulation = true);
/// The sum of the per-line tax reductions (negative), gift lines left out.
[[nodiscard]] double getDiscountVatAmount(const CreateOrderState &s);
/// Drops the bill-gift lines when no gift promotion of kind 102 is applied (outside return mode).
void removeProdType102(CreateOrderState &s);

/// The VAT the bill-level part of mode 2 adds up to before the bill's discounts are taken off:
/// each goods line at its rate, each topping at the rate it is sold at, each gift line at its own.
[[nodiscard]] double linesVatAmount(const CreateOrderState &s);

/// The starting VAT rate of a new bill.
void initVatRateOrder(CreateOrderState &s);
/// Prepares a saved bill that is loaded for editing or for a return, before it becomes the bill.
void updateOrderArgument(CreateOrderState &s, OrderModelMB &bill);
/// The order discount and the voucher amount of a loaded bill from its "SPCK" and "SP1" lines.
void setVatRateDiscountOrder(CreateOrderState &s, bool isUpdate, OrderModelMB &bill);
/// Applies the tax-reduction sheet's choice.
void getTaxReductionVatRate(CreateOrderState &s, bool haveDiscountVat, std::optional<int> discountVatRate,
    std::optional<double> discountVatAmount);
/// Applies a VAT amount typed in the money editor.
void changeVatAmountOrder(CreateOrderState &s, std::optional<double> vatAmount);

} // namespace qorv
