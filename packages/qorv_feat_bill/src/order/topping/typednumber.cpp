/*
 * Reads a quantity while it is being typed: unfinished text is turned away first, then the rest is
 * parsed independently of the user's locale.
 */
#include "typednumber.h"

#include "utils/currencyutils.h"

#include <QLocale>

#include <cmath>

namespace qorv {

std::optional<double> readTypedQuantity(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty() || !t.back().isDigit())
        return std::nullopt; // still being typed
    // "1,250.5" becomes "1250.5"; the commas' positions are not checked, so "12,50" reads as 1250.
    t.remove(QLatin1Char(','));
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok || std::isnan(value) || value < 0)
        return std::nullopt;
    if (value == 0)
        return 0.0; // "-0" too
    return std::min(value, CurrencyUtils::kMaxMoney);
}

} // namespace qorv
