#pragma once

#include "createorder/utils/createorderstate.h"
#include "createorder/utils/lineutils.h"

#include <functional>
#include <optional>

namespace qorv {

struct LastCompany;
class Tr;
class UiBus;

/// What the line pages (the topping picker, the topping lines, the line editor) need to know of
/// the bill being sold: the store's rounding and VAT mode, whether lines take discounts, the
/// bill's modes and how a quantity is checked against the stock. The opener hands its own (the
/// create-order controller's, through fromState); without one a page takes the session's store
/// record (fromCompany), so each page works without the create-order controller.
struct SellingSettings
{
    StoreScales scales;
    int typeInv = 0;                    ///< 0 no VAT, 1 one rate for the bill, 2 a rate per line
    bool isDiscountProduct = true;      ///< lines take discounts (discount_type absent, 1 or 2)
    bool isTaxReductionProduct = false; ///< tax reduction computed per line
    bool isGas = false;                 ///< a fuel store: the gas-cylinder picture placeholder
    bool isUpdate = false;              ///< a saved, unpaid bill is being edited
    bool isReturn = false;              ///< goods of a bill are being returned
    bool isKitchen = false;             ///< the kitchen flow is on
    /// The store lets lines go beyond the stock (`overStock` other than 0, absent included).
    bool allowOverStock = true;

    /// The opener's own stock check (it shows its own message); without one, overStockDecision
    /// and its message apply.
    std::function<StockDecision(const OrderProductMB &line, double quantity)> stockCheck;

    /// The settings of the store record, as the create-order screen reads them when it starts;
    /// a missing record gives the defaults of an offline start.
    [[nodiscard]] static SellingSettings fromCompany(const LastCompany *company);
    /// The settings of the bill being sold. The store record gives what the state does not hold
    /// (the over-stock rule).
    [[nodiscard]] static SellingSettings fromState(
        const CreateOrderState &state, bool isKitchen, const LastCompany *company);

    /// A state that carries these settings and nothing else, for the line arithmetic.
    [[nodiscard]] CreateOrderState state() const;

    /// Whether `line` may take `quantity`: the order utilities' CheckOverStock under this
    /// store's rule.
    [[nodiscard]] StockDecision overStockDecision(const OrderProductMB &line, double quantity) const;
    /// The check the pages run: the opener's, or overStockDecision with its error snack bar on
    /// `ui` (in the words of `tr`) when it refuses.
    [[nodiscard]] StockDecision checkStock(UiBus &ui, const Tr &tr, const OrderProductMB &line, double quantity) const;
};

} // namespace qorv
