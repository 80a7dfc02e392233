/*
 * Builds the rate text for the order panel's tax-reduction line, taking the deduction table's
 * wording first and formatting the number itself when the table has no match.
 */
#include "updatediscountvat.h"

#include "appcollection/appcollection.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

namespace qorv {

QString UpdateDiscountVat::rateText(std::optional<int> rate)
{
    const int value = rate.value_or(0);
    for (const AppCollection::Entry &e : AppCollection::listTaxDeduction()) {
        if (e.key == value)
            return e.text;
    }
    return CurrencyUtils::formatCurrencyForeign(value) + tr_(QStringLiteral("order_percentSpace"));
}

QString UpdateDiscountVat::rateDetail(const QVariant &rate, bool isLineTaxReduction)
{
    if (isLineTaxReduction)
        return {};
    bool ok = false;
    const int value = rate.toInt(&ok);
    // A null or unreadable rate becomes none, which rateText treats as 0, so a whole-bill
    // reduction still shows brackets.
    const std::optional<int> set = ok && !rate.isNull() ? std::optional<int>(value) : std::nullopt;
    return QStringLiteral(" (") + rateText(set) + QLatin1Char(')');
}

} // namespace qorv
