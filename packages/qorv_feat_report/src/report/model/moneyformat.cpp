/*
 * Turns amounts into display texts, either the short chart form or the full grouped figure with a
 * suffix. The QVariant entry points reduce their argument to an optional number or text and hand
 * it to the MoneyFormat functions, where an absent or zero number ends in the translated no-data
 * text. Figures given as text lose their grouping marks before they are parsed.
 */
#include "moneyformat.h"

#include "reportnumbertext.h"

#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

#include <QLocale>

#include <cmath>

namespace qorv::report {

namespace MoneyFormat {

namespace {
QString noData()
{
    return tr_(QStringLiteral("home_chartNoData"));
}
} // namespace

QString fullFigure(double value)
{
    // The locale is fixed so that grouping uses "," whatever the system locale is.
    static const QLocale us(QLocale::English, QLocale::UnitedStates);
    const double rounded = std::round(value); // half away from zero
    // A qint64 ends near 9.22e18 and casting a double beyond it is undefined, so huge or
    // non-finite values are written straight from the double.
    if (!std::isfinite(rounded) || std::fabs(rounded) > 9.2e18)
        return us.toString(rounded, 'f', 0);
    return us.toString(qint64(rounded));
}

QString toMoneyFormat(double value)
{
    return value == 0 ? noData() : CurrencyUtils::formatNumberBarChart(value);
}

QString toFullMoneyFormat(double value, const std::optional<QString> &subTitle)
{
    // The test is on the unrounded value: 0.4 passes it and shows as "0" with the suffix.
    if (value == 0)
        return noData();
    return fullFigure(value) + QLatin1Char(' ') + (subTitle ? *subTitle : tr_(QStringLiteral("bills_vnd")));
}

QString toMoneyFormat(const std::optional<double> &value)
{
    return value ? toMoneyFormat(*value) : noData();
}

QString toFullMoneyFormat(const std::optional<double> &value)
{
    return value ? toFullMoneyFormat(*value, std::nullopt) : noData();
}

QString textToMoneyFormat(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return noData();
    bool ok = false;
    // "1.250.000" is parsed as 1250000, and "12.5" as 125.
    const double value = ReportNumberText::removeSpecialChar(*text).toDouble(&ok);
    if (!ok)
        return *text;
    // Unlike the number overloads, a text "0" goes to the chart formatter and not to the no-data
    // text.
    return CurrencyUtils::formatNumberBarChart(value);
}

} // namespace MoneyFormat

namespace {
std::optional<double> number(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}
} // namespace

QString ReportFormat::toMoneyFormat(const QVariant &value)
{
    return MoneyFormat::toMoneyFormat(number(value));
}

QString ReportFormat::toFullMoneyFormat(const QVariant &value, const QVariant &subTitle)
{
    const auto n = number(value);
    if (!n)
        return MoneyFormat::toFullMoneyFormat(std::nullopt);
    // Only a null or undefined subTitle falls back to the translated currency text.
    return MoneyFormat::toFullMoneyFormat(
        *n, subTitle.isValid() && !subTitle.isNull() ? std::optional<QString>(subTitle.toString()) : std::nullopt);
}

QString ReportFormat::textToMoneyFormat(const QVariant &text)
{
    if (!text.isValid() || text.isNull())
        return MoneyFormat::textToMoneyFormat(std::nullopt);
    return MoneyFormat::textToMoneyFormat(text.toString());
}

} // namespace qorv::report
