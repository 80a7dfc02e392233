#pragma once

#include "createorderstate.h"

#include <optional>

namespace qorv {

// Promotion arithmetic of a bill: tier tests and discounts, the bill's promotion discount, gift
// units, and the voucher steps the totals chain runs on every recompute.
//
// One promotion takes off the discount of one tier: its best tier among those that hold for the
// amount (the largest discount, the earlier tier on a tie). The bill's discount, the caption and
// the value a saved bill records for the promotion all use that tier.

/// The tier's discount for `amount`: its money value when not 0, else its percent of the amount;
/// never below 0; not rounded.
[[nodiscard]] double totalDiscountVoucher(const Conditions &tier, double amount);
/// The first tier, in list order, that holds for `amount`; the empty tier when none does.
[[nodiscard]] Conditions checkCondition(const QList<Conditions> &tiers, double amount);
/// The holding tier with the largest discount (the earlier one on a tie); none when no tier holds.
[[nodiscard]] std::optional<Conditions> bestHoldingTier(const QList<Conditions> &tiers, double amount);
/// The best holding tier of a tiered bill discount (type 100); none for any other type.
[[nodiscard]] std::optional<Conditions> calcMaxCondition(const Voucher &voucher, double amount);
/// What one promotion takes off `amount` through its best holding tier, rounded; 0 when none holds.
[[nodiscard]] double voucherDiscount(const StoreScales &scales, const Voucher &voucher, double amount);

/// The bill's promotion discount over `listVoucher` (types 100 and 300, or 100 only).
[[nodiscard]] double amountVoucher(const CreateOrderState &s, bool isOnlyType100 = false);

/// Gift units a buy-X-get-Y tier grants for `quantity` bought.
[[nodiscard]] double getFixQuantity(const std::optional<Conditions> &tier, double quantity);
/// Gift units to take back when `returning` units are returned while `bought` bought units and
/// `gifts` gift units are still on the bill.
[[nodiscard]] double getFixQuantityReturn(
    const std::optional<Conditions> &tier, double returning, double bought, double gifts);

/// `amount` less the tier's discount, rounded, never below 0.
[[nodiscard]] double totalDiscountAmountVoucher(const StoreScales &scales, const Conditions &tier, double amount);
/// A gift line's amount after its promotion; any other line's plain amount; rounded.
[[nodiscard]] double setAmountProductVoucher(const StoreScales &scales, const OrderProductMB &line);
/// A line's total: pre-tax less the size of its tax reduction under per-line reduction, else
/// pre-tax plus VAT; rounded.
[[nodiscard]] double setTotalAmount(const StoreScales &scales, const OrderProductMB &line, bool isTaxReductionProduct);
/// Whether a new quantity goes below what the kitchen was already told.
[[nodiscard]] bool isCheckMinus(bool flag, const OrderProductMB &line, double quantity);
/// The store allows one promotion per bill.
[[nodiscard]] bool onlyAllowOneVoucher(const CreateOrderState &s);

/// Drops the promotions that no longer hold (outside return mode) and re-applies the automatic ones.
void addVoucherType100(CreateOrderState &s);
/// Automatic application, the one-promotion rule, the order of the list and its caption.
void addListVoucher(CreateOrderState &s);
/// Keeps the single best tiered bill discount.
void handleNoApplyCombineVoucher(CreateOrderState &s);
/// Orders the list by the lower bound of each entry's applying tier.
void sortListVoucher(CreateOrderState &s);
/// Drops the simple vouchers that are no longer selected.
void updateType300(CreateOrderState &s);
/// The tiered discount at the previous recompute when it has just dropped to 0 (the caller warns
/// with it), else none; remembers the current one.
[[nodiscard]] std::optional<double> showWaringNotApplyPromotion(CreateOrderState &s);

} // namespace qorv
