/*
 * Rewrites typed text as grouped money text and finds the matching caret. regroup() formats first,
 * then counts the significant characters before the old caret and walks the new text until it has
 * passed as many. Separators are not counted, so adding or removing them does not disturb the
 * caret.
 */
#include "numbertext.h"

#include "utils/currencyutils.h"

#include <algorithm>

namespace qorv {

namespace {

bool isSignificant(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-');
}

// Zeros before the first other digit or point, among the first `limit` characters.
int leadingZeros(const QString &text, int limit)
{
    int zeros = 0;
    for (int i = 0; i < std::min(limit, int(text.size())); ++i) {
        const QChar c = text.at(i);
        // Separators and the sign may stand among the leading zeros without ending them.
        if (c == QLatin1Char(',') || c == QLatin1Char('-'))
            continue;
        if (c != QLatin1Char('0'))
            break;
        ++zeros;
    }
    return zeros;
}

} // namespace

int NumberText::significantBefore(const QString &text, int index)
{
    const int end = std::clamp(index, 0, int(text.size()));
    return int(std::count_if(text.begin(), text.begin() + end, isSignificant));
}

EditValue NumberText::regroup(
    const EditValue &typed, std::optional<int> lastDecimal, std::optional<double> customMaxValue)
{
    const QString text = CurrencyUtils::formatCurrencyForeign(
        typed.text, lastDecimal.value_or(CurrencyUtils::kDefaultDecimals), customMaxValue);
    const int size = int(text.size());
    // A negative selection end is treated as a caret at the end of the text.
    const int caret = typed.selectionEnd < 0 ? int(typed.text.size()) : typed.selectionEnd;
    if (caret >= typed.text.size())
        return EditValue::atEnd(text);

    // Leading zeros that the regrouping drops ("05" gives 5) do not count.
    const int dropped = std::max(0, leadingZeros(typed.text, int(typed.text.size())) - leadingZeros(text, size));
    // Only dropped zeros that stood before the caret are taken off. If "0123" becomes "123" with
    // the caret after the 1, two characters less one zero leave 1, and the caret stays after the
    // 1.
    const int wanted = significantBefore(typed.text, caret) - std::min(dropped, leadingZeros(typed.text, caret));
    int out = 0;
    int seen = 0;
    // For "1234" with the caret after the 2, the walk through "1,234" passes the comma uncounted
    // and stops at 3, again after the 2.
    while (out < size && seen < wanted) {
        if (isSignificant(text.at(out)))
            ++seen;
        ++out;
    }
    out = std::clamp(out, 0, size);
    return {text, out, out};
}

} // namespace qorv
