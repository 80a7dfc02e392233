/*
 * Forwards to CurrencyUtils, translating negative arguments into absent optionals where it takes
 * them.
 */
#include "currencyformat.h"

#include "currencyutils.h"

namespace qorv {

QString CurrencyFormat::whole(const QVariant &value, bool isDot)
{
    return CurrencyUtils::formatCurrency(value, isDot);
}

QString CurrencyFormat::foreign(const QVariant &value, int lastDecimal, double customMaxValue)
{
    // Only values below zero mean unset: lastDecimal -1 becomes nullopt, while 0 is passed on as
    // 0. The same holds for customMaxValue.
    return CurrencyUtils::formatCurrencyForeign(value, lastDecimal < 0 ? std::nullopt : std::optional<int>(lastDecimal),
        customMaxValue < 0 ? std::nullopt : std::optional<double>(customMaxValue));
}

double CurrencyFormat::parse(const QString &text, bool isDot)
{
    return CurrencyUtils::formatNumberCurrency(text, isDot);
}

double CurrencyFormat::round(double value, int scale)
{
    // A negative scale selects nullopt, so it cannot be used to ask for rounding to tens or
    // hundreds.
    return CurrencyUtils::roundToScale(value, scale < 0 ? std::nullopt : std::optional<int>(scale));
}

QString CurrencyFormat::barChart(double value)
{
    return CurrencyUtils::formatNumberBarChart(value);
}

QString CurrencyFormat::smart(double value)
{
    return CurrencyUtils::convertDoubleToStringSmart(value);
}

} // namespace qorv
