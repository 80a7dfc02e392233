#include "sellingsettings.h"

#include "controller/basegetxcontroller.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "session/model/lastcompany.h"
#include "utils/currencyutils.h"

#include <cmath>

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
    s.isDiscountProduct = !discountType || *discountType == 1 || *discountType == 2;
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
    if (allowOverStock)
        return StockDecision::Accepted;
    const double stock = line.inventoryCount;
    if (std::isnan(stock) || std::isnan(quantity))
        return StockDecision::Accepted;
    // A stock below one unit cannot give one whole unit: the caller decides (it may sell the rest).
    if (line.inventoryTracking && stock > 0 && stock < 1 && quantity == 1)
        return StockDecision::Undecided;
    if (quantity <= stock || !line.inventoryTracking)
        return StockDecision::Accepted;
    return StockDecision::Refused;
}

StockDecision SellingSettings::checkStock(UiBus &ui, const OrderProductMB &line, double quantity) const
{
    if (stockCheck)
        return stockCheck(line, quantity);
    const StockDecision decision = overStockDecision(line, quantity);
    if (decision == StockDecision::Refused) {
        const QString text = overStockMessage(line);
        ui.showSnackBar(text, BaseGetxController::snackBarDuration(text, 1000), false);
    }
    return decision;
}

QString SellingSettings::overStockMessage(const OrderProductMB &line)
{
    return tr_(QStringLiteral("order_overStockMessage"),
        {{QStringLiteral("productName"), line.productName},
            {QStringLiteral("inventory"), CurrencyUtils::convertDoubleToStringSmart(line.inventoryCount)},
            {QStringLiteral("unit"), line.unit.value_or(QString())}});
}

} // namespace qorv
