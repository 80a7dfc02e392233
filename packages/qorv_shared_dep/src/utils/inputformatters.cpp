/*
 * Applies typing rules to an edit: each rule takes the proposed value, some also the previous one,
 * and returns the value the field should hold. An input code selects a chain of rules, where the
 * output of one is the input of the next. Rules that drop characters also move the selection, so
 * the caret stays beside the same text. Positions are UTF-16 code units, while length limits count
 * user-perceived characters.
 */
#include "inputformatters.h"

#include "utils/currencyutils.h"

#include <QHash>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace qorv {

namespace {

bool isMoneyCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('.')
        || c == QLatin1Char(',');
}

// Compiles each pattern once and keeps it. The reference points into the hash, and a later
// insertion may move its entries, so use it before the next lookup.
const QRegularExpression &characterPattern(const QString &characterClass)
{
    static QHash<QString, QRegularExpression> cache; // the UI thread is the only caller
    auto it = cache.find(characterClass);
    if (it == cache.end())
        it = cache.insert(characterClass, QRegularExpression(characterClass));
    return *it;
}

// A negative index, meaning no selection, passes through unchanged.
int clampTo(int index, int size)
{
    return index < 0 ? index : std::min(index, size);
}

// Keeps the code units for which keep[i] is true and moves the selection with them.
EditValue keepOnly(const EditValue &value, const QList<bool> &keep)
{
    EditValue out;
    // For each old position, the matching position in the shortened text, with one extra entry for
    // a caret at the very end. Keeping the digits of "1a2" gives 0, 1, 1, 2, so a caret at 2,
    // after the "a", moves to 1.
    QList<int> mapped(value.text.size() + 1, 0);
    for (qsizetype i = 0; i < value.text.size(); ++i) {
        mapped[i] = int(out.text.size());
        if (keep[i])
            out.text += value.text.at(i);
    }
    mapped[value.text.size()] = int(out.text.size());
    auto map = [&](int index) { return index < 0 ? index : mapped[std::min<qsizetype>(index, value.text.size())]; };
    out.selectionStart = map(value.selectionStart);
    out.selectionEnd = map(value.selectionEnd);
    return out;
}

EditValue filter(const QString &characterClass, const EditValue &value, bool keepMatches)
{
    // Starts with the answer for unmatched characters, then overwrites the matched ones: allow
    // begins by dropping all, deny by keeping all.
    QList<bool> keep(value.text.size(), !keepMatches);
    auto it = characterPattern(characterClass).globalMatch(value.text);
    while (it.hasNext()) {
        const auto m = it.next();
        for (qsizetype i = m.capturedStart(); i < m.capturedEnd(); ++i)
            keep[i] = keepMatches;
    }
    return keepOnly(value, keep);
}

} // namespace

int InputFormatters::graphemeCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // The finder returns -1 once it is past the end, which stops the loop.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

EditValue InputFormatters::numericText(const EditValue &oldValue, const EditValue &newValue)
{
    // Clearing the field and moving only the caret pass through; reformatting would put the caret
    // at the end.
    if (newValue.text.isEmpty() || newValue.text == oldValue.text)
        return newValue;
    // One foreign character refuses the whole edit, unlike the filters, which drop just that
    // character.
    if (!std::all_of(newValue.text.begin(), newValue.text.end(), isMoneyCharacter))
        return oldValue;
    return EditValue::atEnd(CurrencyUtils::formatCurrency(CurrencyUtils::formatNumberCurrency(newValue.text)));
}

EditValue InputFormatters::lengthLimit(
    std::optional<int> maxLength, const EditValue &oldValue, const EditValue &newValue)
{
    if (!maxLength || *maxLength == -1 || *maxLength == 0)
        return newValue;
    const int max = *maxLength;
    if (graphemeCount(newValue.text) <= max)
        return newValue;
    // A field that is already full refuses the edit instead of losing its tail: with a limit of 3,
    // typing "x" into "abc" to make "axbc" gives back "abc". From "ab", pasting "cde" at the end
    // is cut to "abc".
    if (graphemeCount(oldValue.text) == max)
        return oldValue;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, newValue.text);
    qsizetype end = 0;
    // The text is known to hold more than max characters here, so the finder cannot run off its
    // end. Cutting at a boundary keeps a composed character whole.
    for (int i = 0; i < max; ++i)
        end = finder.toNextBoundary();
    EditValue out{newValue.text.left(end), newValue.selectionStart, newValue.selectionEnd};
    out.selectionStart = clampTo(out.selectionStart, int(out.text.size()));
    out.selectionEnd = clampTo(out.selectionEnd, int(out.text.size()));
    return out;
}

EditValue InputFormatters::comma(const EditValue &newValue)
{
    if (newValue.text.isEmpty() || !newValue.text.endsWith(QLatin1Char(',')))
        return newValue;
    EditValue out = newValue;
    // One code unit replaces another, so the selection copied from the edit stays valid.
    out.text[out.text.size() - 1] = QLatin1Char('.');
    return out;
}

EditValue InputFormatters::allow(const QString &characterClass, const EditValue &newValue)
{
    return filter(characterClass, newValue, true);
}

EditValue InputFormatters::deny(const QString &characterClass, const EditValue &newValue)
{
    return filter(characterClass, newValue, false);
}

// Strips the mask's separators from the text, then lays the remaining characters into the "#"
// places again. With "##########-###", "01234567891" becomes "0123456789-1" and a caret at 11
// moves to 12. Characters beyond the last "#" are dropped.
EditValue InputFormatters::mask(const QString &maskText, const EditValue &newValue)
{
    auto isSeparator = [&](QChar c) { return c != QLatin1Char('#') && maskText.contains(c); };
    // Without a selection the caret is taken to be at the end.
    const int caret = newValue.selectionEnd < 0 ? int(newValue.text.size()) : newValue.selectionEnd;

    QString typed;
    int typedBeforeCaret = 0;
    for (qsizetype i = 0; i < newValue.text.size(); ++i) {
        const QChar c = newValue.text.at(i);
        if (isSeparator(c))
            continue;
        typed += c;
        if (i < caret)
            ++typedBeforeCaret;
    }

    QString out;
    int caretOut = 0;
    qsizetype next = 0;
    for (const QChar m : maskText) {
        if (next >= typed.size())
            break; // a separator is written only when a character follows it
        if (m == QLatin1Char('#'))
            out += typed.at(next++);
        else
            out += m;
        // Moves the caret along while no more characters are placed than were typed before it. In
        // the example above, a caret at 10 ends at 11, past the hyphen.
        if (next <= typedBeforeCaret)
            caretOut = int(out.size());
    }
    // The caret follows the last typed character before it, past a separator written after it
    // only when that separator is followed by more text.
    if (typedBeforeCaret == 0)
        caretOut = 0;
    caretOut = std::min(caretOut, int(out.size()));
    return {out, caretOut, caretOut};
}

// The limit is used only by code 1 and the default; for other codes the caller applies it
// afterwards, as InputFormatterBridge does.
EditValue InputFormatters::forInputCode(
    int code, std::optional<int> maxLength, const EditValue &oldValue, const EditValue &newValue)
{
    switch (code) {
    case 1: return lengthLimit(maxLength, oldValue, allow(QStringLiteral("[0-9]"), newValue));
    // Filters first, so characters that are dropped anyway do not count towards the limit.
    case 2: return mask(QStringLiteral("##########-###"), allow(QStringLiteral("[0-9-]"), newValue));
    case 3: return allow(QStringLiteral("[a-zA-Z0-9_.\\-]"), newValue);
    case 4: return numericText(oldValue, newValue);
    case 5: return allow(QStringLiteral("[0-9-]"), newValue);
    // The comma must be turned first, because the filter would delete it: "12," becomes "12.".
    case 6: return allow(QStringLiteral("[0-9.]"), comma(newValue));
    // A mask of "#" alone has no separators and acts as a cap, here 12 characters and 14 in the
    // next case.
    case 7: return mask(QStringLiteral("############"), allow(QStringLiteral("[0-9-]"), newValue));
    case 8: return mask(QStringLiteral("##############"), allow(QStringLiteral("[0-9+]"), newValue));
    case 10: return deny(QStringLiteral(" "), newValue);
    default: return lengthLimit(maxLength, oldValue, newValue);
    }
}

} // namespace qorv
