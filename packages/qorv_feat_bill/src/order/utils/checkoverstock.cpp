/*
 * Decides whether a line may take a quantity, and words and shows the refusal. The decision is a
 * chain of early exits whose order matters, and it displays nothing itself; a caller that gets
 * Refused calls showMessage.
 */
#include "checkoverstock.h"

#include "controller/basegetxcontroller.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "utils/currencyutils.h"

#include <cmath>

namespace qorv {

StockDecision CheckOverStock::funcCheckOverStock(
    std::optional<int> overStock, const OrderProductMB &line, double quantity)
{
    if (!overStock || *overStock != 0)
        return StockDecision::Accepted;
    const double stock = line.inventoryCount;
    if (!std::isfinite(stock) || !std::isfinite(quantity))
        return StockDecision::Accepted;
    // This must come before the plain comparison, which would refuse it: a stock of 0.5 with a
    // wanted 1 is Undecided, while a wanted 2 falls through and is refused.
    if (line.inventoryTracking && stock > 0 && stock < 1 && quantity == 1)
        return StockDecision::Undecided;
    // A tracked stock of 3 takes 3 and refuses 4; an untracked line takes both.
    if (quantity <= stock || !line.inventoryTracking)
        return StockDecision::Accepted;
    return StockDecision::Refused;
}

QString CheckOverStock::message(const OrderProductMB &line, const Tr &tr)
{
    return tr.t(QStringLiteral("order_overStockMessage"),
        {{QStringLiteral("productName"), line.productName},
            {QStringLiteral("inventory"), CurrencyUtils::convertDoubleToStringSmart(line.inventoryCount)},
            {QStringLiteral("unit"), line.unit.value_or(QString())}});
}

void CheckOverStock::showMessage(UiBus &ui, const OrderProductMB &line, const Tr &tr)
{
    // The text is built first because the display time depends on it.
    const QString text = message(line, tr);
    ui.showSnackBar(text, BaseGetxController::snackBarDuration(text, messageDurationMs), false);
}

} // namespace qorv
