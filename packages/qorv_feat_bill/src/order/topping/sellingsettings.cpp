/*
 * Gathers what the line pages must know of a sale into one plain value, taken either from the
 * store record or from the live bill, and runs their stock check. Both factories start from the
 * struct's defaults and overwrite what their source holds. The way back, state(), carries only the
 * fields the line arithmetic reads from a bill, so the kitchen flag, the over-stock rule and the
 * callback stay behind.
 */
#include "sellingsettings.h"

#include "session/model/lastcompany.h"
#include "utils/checkoverstock.h"

namespace qorv {

SellingSettings SellingSettings::fromCompany(const LastCompany *company)
{
    SellingSettings s;
    if (!company)
        return s;
    s.scales.roundScaleAmount = company->roundScaleAmount;
    s.scales.roundScaleQuantity = company->roundScaleQuantity;
    s.typeInv = company->invoiceType.value_or(0);
    const std::optional<int> discountType = company->discountType;
    // An absent type counts as allowed, so only a present value other than 1 or 2 turns line
    // discounts off.
    s.isDiscountProduct = !discountType || *discountType == 1 || *discountType == 2;
    // All three conditions must hold: a store with typeInv 1 gets false even when both of its tax
    // settings are 1.
    s.isTaxReductionProduct = company->discountVat == 1 && company->taxReductionType == 1 && s.typeInv == 0;
    s.isGas = company->businessType == LastCompany::BusinessTypeGas;
    s.allowOverStock = company->overStock != 0;
    return s;
}

SellingSettings SellingSettings::fromState(const CreateOrderState &state, bool isKitchen, const LastCompany *company)
{
    SellingSettings s;
    s.scales = state.scales;
    s.typeInv = state.typeInv;
    s.isDiscountProduct = state.isDiscountProduct;
    s.isTaxReductionProduct = state.isTaxReductionProduct;
    s.isGas = state.isGas;
    s.isUpdate = state.isUpdate;
    s.isReturn = state.isReturn;
    s.isKitchen = isKitchen;
    // Without a store record the bill may go beyond the stock, the same answer as the field's
    // default.
    s.allowOverStock = !company || company->overStock != 0;
    return s;
}

CreateOrderState SellingSettings::state() const
{
    CreateOrderState s;
    s.scales = scales;
    s.typeInv = typeInv;
    s.isDiscountProduct = isDiscountProduct;
    s.isTaxReductionProduct = isTaxReductionProduct;
    s.isGas = isGas;
    s.isUpdate = isUpdate;
    s.isReturn = isReturn;
    return s;
}

StockDecision SellingSettings::overStockDecision(const OrderProductMB &line, double quantity) const
{
    // The order utilities hold the one rule; "overStock" 0 is the store that does not allow it.
    return CheckOverStock::funcCheckOverStock(allowOverStock ? 1 : 0, line, quantity);
}

StockDecision SellingSettings::checkStock(UiBus &ui, const Tr &tr, const OrderProductMB &line, double quantity) const
{
    // The opener's check replaces the whole default path, so its refusal does not bring up a
    // second message here.
    if (stockCheck)
        return stockCheck(line, quantity);
    const StockDecision decision = overStockDecision(line, quantity);
    // Only a refusal is announced; Undecided goes back silently for the caller to settle.
    if (decision == StockDecision::Refused)
        CheckOverStock::showMessage(ui, line, tr);
    return decision;
}

} // namespace qorv
