/*
 * Builds the one-line summary of a line's toppings, such as "x2 Cheese - x1 Egg"; a line without
 * toppings gives an empty string.
 */
#include "toppingtext.h"

#include "utils/currencyutils.h"

#include <QStringList>

namespace qorv {

QString toppingTextOf(const OrderProductMB &line)
{
    QStringList parts;
    for (const ProductToppingMB &t : line.toppings)
        parts << QStringLiteral("x") + CurrencyUtils::formatCurrencyForeign(t.quantityInUse()) + QLatin1Char(' ')
                + t.productName;
    return parts.join(QStringLiteral(" - "));
}

} // namespace qorv
