/*
 * Works out what a quantity box shows after minus, plus or typing: the text is parsed to a double,
 * stepped or bounded, and formatted back to text. Nothing is kept between calls, so the box's own
 * text is the only state. Minus and plus always format through write, while typing formats the
 * text itself and turns to write only above the bound.
 */
#include "quantityrules.h"

#include "utils/currencyutils.h"

#include <algorithm>

namespace qorv {

QString QuantityRules::write(double value, std::optional<int> lastDecimal)
{
    return CurrencyUtils::formatCurrencyForeign(value, lastDecimal);
}

QuantityRules::Outcome QuantityRules::minus(const QString &text, std::optional<int> lastDecimal)
{
    const double value = CurrencyUtils::formatNumberCurrency(text);
    // Never goes below 0: 2.5 becomes 1.5, but 0.5 becomes 0 rather than -0.5.
    return {write(value >= 1 ? value - 1 : 0, lastDecimal), true};
}

QuantityRules::Outcome QuantityRules::plus(const QString &text, double maxValue, std::optional<int> lastDecimal)
{
    // A negative bound counts as 0, so plus cannot write a negative quantity.
    const double bound = std::max(0.0, maxValue);
    if (text.trimmed().isEmpty())
        return {write(std::min(1.0, bound), lastDecimal), true};
    const double value = CurrencyUtils::formatNumberCurrency(text);
    // The sum is capped as well: 4.5 with a bound of 5 gives 5, not 5.5.
    return {write(value < maxValue ? std::min(value + 1, bound) : bound, lastDecimal), true};
}

QuantityRules::Outcome QuantityRules::typed(const QString &text, double maxValue, std::optional<int> lastDecimal)
{
    if (text.isEmpty())
        return {QString(), true};
    const double value = CurrencyUtils::formatNumberCurrency(text);
    QString out = CurrencyUtils::formatCurrencyForeign(text, lastDecimal.value_or(CurrencyUtils::kDefaultDecimals));
    if (value == 0)
        return {out, false}; // a typed 0 is rewritten but not reported
    if (value > maxValue)
        out = write(maxValue, lastDecimal);
    return {out, true};
}

double QuantityRules::boxWidth(
    int textLength, bool showMaxValue, std::optional<double> width, std::optional<double> fullWidth)
{
    if (fullWidth)
        return *fullWidth;
    if (width)
        return *width;
    return 100 + 4.0 * textLength + (showMaxValue ? 24 : 0);
}

QString QuantityRules::maxValueText(double maxValue)
{
    return QStringLiteral("/") + CurrencyUtils::formatCurrencyForeign(maxValue);
}

} // namespace qorv
