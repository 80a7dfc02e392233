/*
 * Turns key presses into edits of one text. Inserting, replacing and deleting each build a
 * candidate text, and store sends it through formatValue, which answers with the formatted text or
 * with the old one when the candidate is refused. updateValueNotifier then writes it, puts the
 * caret at the end and signals. A watcher on the text recomputes the suggested amounts after each
 * change.
 */
#include "numerickeyboard.h"

#include "utils/currencyutils.h"

#include <QtNumeric>

#include <algorithm>

namespace qorv {

namespace {

const QList<qint64> kDefaultSuggestions = {5000, 50000, 500000};

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

NumericKeyboard::NumericKeyboard(QObject *parent)
    : QObject(parent)
{
    m_suggestions = kDefaultSuggestions;
    // The notifier is kept in a member because the watch ends when the notifier object is
    // destroyed.
    m_textWatch = bindableText().addNotifier([this] { updateSuggestions(); });
}

void NumericKeyboard::setVisibilityRecommend(bool v)
{
    setOption(m_visibilityRecommend, v);
    // The text has not changed here, so its watcher does not run and the list must be refreshed by
    // hand.
    updateSuggestions();
}

void NumericKeyboard::setSelectionStart(int v)
{
    setSelection(v, m_selectionEnd);
}

void NumericKeyboard::setSelectionEnd(int v)
{
    setSelection(m_selectionStart, v);
}

// Both ends are set together, so moving the caret emits one signal, not two.
void NumericKeyboard::setSelection(int start, int end)
{
    if (start == m_selectionStart && end == m_selectionEnd)
        return;
    m_selectionStart = start;
    m_selectionEnd = end;
    Q_EMIT selectionChanged();
}

// A negative end means no caret, and edits then go to the end of the text. Otherwise both ends are
// clamped and ordered: for "1,234", a selection of 4 to 1 gives {1, 4}, and 9 to 9 gives {5, 5}.
std::pair<int, int> NumericKeyboard::range() const
{
    const int size = int(m_text.value().size());
    if (m_selectionStart < 0 || m_selectionEnd < 0)
        return {size, size};
    const int a = std::clamp(m_selectionStart, 0, size);
    const int b = std::clamp(m_selectionEnd, 0, size);
    return {std::min(a, b), std::max(a, b)};
}

QString NumericKeyboard::formatValue(const QString &oldText, const QString &newText) const
{
    if (newText.isEmpty())
        return QStringLiteral("0");
    // A lone "-" is let through so that a negative amount can be started; this has to precede the
    // test below that refuses a trailing minus.
    if (newText == oldText || newText == QLatin1String("-"))
        return newText;

    QString rest;
    for (const QChar c : newText) {
        if (!isAsciiDigit(c) && c != QLatin1Char('-'))
            rest += c;
    }
    // Digits and minus signs were dropped from rest, so "1.2.3" is caught here as well as "1..2".
    if (rest.contains(QLatin1String("..")))
        return oldText;
    if (rest.contains(QLatin1Char('.'))) {
        // For "12.345" this is 6 - 2 - 1 = 3 digits after the point, refused when only 2 are
        // allowed.
        const qsizetype after = newText.size() - newText.indexOf(QLatin1Char('.')) - 1;
        if (after > decimalsAllowed())
            return oldText;
    }
    for (const QChar c : rest) {
        if (c != QLatin1Char('.') && c != QLatin1Char(','))
            return oldText;
    }
    if (newText.endsWith(QLatin1Char('-')))
        return oldText;

    // The field's bound holds for both formats: a value past it shows the bound.
    std::optional<double> cap;
    if (!m_customMaxValue.isEmpty())
        cap = CurrencyUtils::formatNumberCurrency(m_customMaxValue);
    if (m_typeFormatInput == 0)
        return CurrencyUtils::formatCurrency(CurrencyUtils::formatNumberCurrency(newText), false, cap);
    const std::optional<int> decimals = m_lastDecimal == kNone ? std::nullopt : std::optional<int>(m_lastDecimal);
    return CurrencyUtils::formatCurrencyForeign(newText, decimals, cap);
}

void NumericKeyboard::updateValueNotifier(const QString &text)
{
    if (m_isReadOnly)
        return;
    m_text = text;
    const int end = int(text.size());
    setSelection(end, end);
    Q_EMIT valueNotified();
}

void NumericKeyboard::store(const QString &newText)
{
    updateValueNotifier(formatValue(m_text, newText));
    // Listeners get the text as stored after formatting, not the raw candidate.
    Q_EMIT edited(m_text);
}

void NumericKeyboard::insertText(const QString &key)
{
    const auto [start, end] = range();
    const QString old = m_text;
    // With "1,234", a selection from 1 to 3 and the key "5", the candidate is "1534", which is
    // then formatted.
    store(old.left(start) + key + old.mid(end));
}

// Replaces everything before the end of the selection, not just the selected part. With no caret
// set, that is the whole text.
void NumericKeyboard::replaceText(const QString &amount)
{
    const auto [start, end] = range();
    Q_UNUSED(start);
    store(amount + m_text.value().mid(end));
}

void NumericKeyboard::pickSuggestion(int index)
{
    if (index < 0 || index >= m_suggestions.size())
        return;
    replaceText(CurrencyUtils::formatCurrencyForeign(m_suggestions.at(index)));
}

void NumericKeyboard::backspace()
{
    const QString old = m_text;
    if (m_selectionStart >= 0 && m_selectionEnd >= 0 && m_selectionStart != m_selectionEnd) {
        // A selected range is removed like any other edit: read-only is respected, the rest is
        // formatted and the change is reported.
        const auto [start, end] = range();
        store(old.left(start) + old.mid(end));
        return;
    }
    // Unlike range(), an unset caret does not stand for the end of the text here: nothing is
    // deleted, as at position 0.
    const int caret = m_selectionEnd < 0 ? -1 : std::min(m_selectionEnd, int(old.size()));
    if (caret <= 0)
        return;
    int from = caret - 1;
    if (from > 0 && old.at(from).isLowSurrogate() && old.at(from - 1).isHighSurrogate())
        --from; // a character outside the basic plane counts as one
    store(old.left(from) + old.mid(caret));
}

void NumericKeyboard::clearEntry()
{
    // Bypasses store, because formatValue would turn the empty text into "0".
    updateValueNotifier(QString());
    Q_EMIT edited(m_text);
}

void NumericKeyboard::done()
{
    Q_EMIT focusReleased();
    Q_EMIT confirmed();
}

// Offers the typed number times 10, 100 and 1000: "25" gives 250, 2500 and 25000.
QList<qint64> NumericKeyboard::suggestionsFor(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char(',')).remove(QLatin1Char('.'));
    if (digits.isEmpty())
        return kDefaultSuggestions;
    bool ok = false;
    const qint64 a = digits.toLongLong(&ok);
    if (!ok || a == 0)
        return kDefaultSuggestions; // a lone "-" and other unreadable texts
    QList<qint64> out;
    for (const qint64 factor : {10, 100, 1000}) {
        qint64 candidate = 0;
        // A product that overflows or passes the limit is left out; when none remains, the default
        // amounts are offered.
        if (!qMulOverflow(a, factor, &candidate) && candidate <= kSuggestionLimit)
            out << candidate;
    }
    return out.isEmpty() ? kDefaultSuggestions : out;
}

QStringList NumericKeyboard::suggestionTexts() const
{
    QStringList out;
    for (const qint64 amount : m_suggestions)
        out << CurrencyUtils::formatCurrencyForeign(amount);
    return out;
}

void NumericKeyboard::updateSuggestions()
{
    // While recommendations are hidden the list is empty, so pickSuggestion ignores any index.
    QList<qint64> next = m_visibilityRecommend ? suggestionsFor(m_text) : QList<qint64>();
    if (next == m_suggestions)
        return;
    m_suggestions = std::move(next);
    Q_EMIT suggestionsChanged();
}

} // namespace qorv
