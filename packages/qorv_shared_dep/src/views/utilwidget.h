#pragma once

#include <QRegularExpression>
#include <QString>
#include <QVariant>

#include <optional>

class QObject;

namespace qorv {

/// The text operations of the view builders, on a text field of QML: write a money text, move the
/// cursor to the end, select everything, and take emoji out of a name. A "field" is a
/// QORVInputText (its text record follows), or any Qt Quick text item (TextField, TextInput,
/// TextArea, TextEdit).
class UtilWidget
{
public:
    /// Every emoji of Unicode Emoji 14.0 as one pattern: tag sequences of the subdivision flags,
    /// regional-indicator pairs, keycaps, zero-width-joiner and skin-tone sequences and single
    /// emoji with or without U+FE0F; longer forms come first, so a sequence goes as a whole.
    /// Built at its first use and kept for the run.
    [[nodiscard]] static const QRegularExpression &emojiRegExp();
    /// `text` with every match of emojiRegExp removed.
    [[nodiscard]] static QString removeEmoji(const QString &text);

    /// buildInputDefault: the money text of `value` (CurrencyUtils.formatCurrencyForeign with
    /// `lastDecimal` and `customMaxValue`) written into the field, any composing text of the input
    /// method ended, the cursor at the end.
    static void buildInputDefault(QObject *field, const QVariant &value, std::optional<int> lastDecimal = 6,
        std::optional<double> customMaxValue = std::nullopt);
    /// setPointerAfterText: the cursor after the last character.
    static void setPointerAfterText(QObject *field);
    /// selectTextInForm: the whole text selected (0 to its length).
    static void selectTextInForm(QObject *field);
    /// buildInputWithoutEmoji: the field's text without its emoji, the cursor at the end.
    static void buildInputWithoutEmoji(QObject *field);

    /// The field's text ("" for no field).
    [[nodiscard]] static QString textOf(const QObject *field);
    /// Writes `text` into the field with the cursor at its end.
    static void writeText(QObject *field, const QString &text);
};

} // namespace qorv
