#pragma once

#include "createorderstate.h"

#include <QHash>

namespace qorv {

// Return mode of the create-order screen: a completed bill's lines are loaded with quantity 0 and
// what may still be given back; the cashier sets the quantities; these steps derive the gifts that
// come back with them and the promotions taken back. All of them do nothing outside return mode.

/// Gift quantities the promotion rule makes the cashier give back at least, by gift line.
using ReturnFloors = QHash<const OrderProductMB *, double>;

/// A loaded goods or promotion line: what may be given back is its quantity; it starts at 0.
void updateProdReturn(const CreateOrderState &s, OrderProductMB &line);
/// The gifts of a loaded line that may be given back: each starts at 0.
void updateProdVoucherReturn(const CreateOrderState &s, OrderProductMB &line);
/// Prices a gift given back: its amount, the tier's discount of it, and what is left.
void updateVoucherProdReturnAmount(const CreateOrderState &s, OrderProductMB &gift, const Conditions &tier);
/// The buy-X-get-Y gifts of `line` no longer earned after giving back its quantity.
void updateVoucherProdReturn(const CreateOrderState &s, OrderProductMB &line, ReturnFloors *floors = nullptr);
/// The bill-amount gifts that must come back whole because what stays of the bill (its remaining
/// amount after earlier returns, less this return) no longer reaches their tier.
void updateReturnQuantityProdType102(CreateOrderState &s);

/// Every bill-amount gift line is given back whole.
[[nodiscard]] bool isReturnAllPromotionProduct(const CreateOrderState &s);
/// Something, a line or one of its gifts, is being given back.
[[nodiscard]] bool hasProductReturn(const CreateOrderState &s);
/// The promotions the return takes back, in order: tiered bill discounts, buy-X-get-Y, the
/// bill-amount gift, the cashier's percent voucher. The request leaves out the percent discounts
/// that still hold (`withoutVoucherPercent`).
[[nodiscard]] QList<Voucher> getVoucherReturns(const CreateOrderState &s, bool withoutVoucherPercent = false);

/// Nothing is being given back.
[[nodiscard]] bool isListProductEmpty(const CreateOrderState &s);
/// A product unit sold on two or more goods lines (with different toppings) is being given back.
[[nodiscard]] bool isListMainProductInvalid(const CreateOrderState &s);
/// The promotions taken back hold two or more tiered bill discounts or cashier's vouchers.
[[nodiscard]] bool isListReturnVoucherInvalid(const QList<Voucher> &vouchers);
/// The translation key of the first guard that stops the return, in the order they are checked;
/// empty when the return may be sent.
[[nodiscard]] QString returnRefusal(const CreateOrderState &s);

} // namespace qorv
