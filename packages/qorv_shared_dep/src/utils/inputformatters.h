#pragma once

#include <QString>

#include <optional>

namespace qorv {

/// The editing value of a text field: its text and selection (a collapsed selection is the
/// caret; -1 when the field has none).
struct EditValue
{
    QString text;
    int selectionStart = -1;
    int selectionEnd = -1;

    /// A value with the caret after the last character.
    static EditValue atEnd(const QString &text) { return {text, int(text.size()), int(text.size())}; }
    friend bool operator==(const EditValue &, const EditValue &) = default;
};

/// The input formatters of text fields, as pure functions of the old and the new editing value
/// that give the value to keep; and the chains chosen by a field's input code.
class InputFormatters
{
public:
    /// Whole-money fields: characters other than digits, "-", "." and "," are refused; otherwise
    /// the text is regrouped as a whole amount (a pasted fraction is rounded) and the caret goes
    /// to the end.
    [[nodiscard]] static EditValue numericText(const EditValue &oldValue, const EditValue &newValue);
    /// A limit in user-perceived characters (an emoji or a letter with combining marks counts once);
    /// none, -1 or 0 is no limit. An edit past the limit keeps the old text when it was already at
    /// the limit, otherwise it is cut to the limit.
    [[nodiscard]] static EditValue lengthLimit(
        std::optional<int> maxLength, const EditValue &oldValue, const EditValue &newValue);
    /// A trailing "," becomes "."; the selection is kept.
    [[nodiscard]] static EditValue comma(const EditValue &newValue);
    /// Keeps only the characters matching `characterClass` (a one-character pattern such as
    /// "[0-9-]"), moving the selection with them.
    [[nodiscard]] static EditValue allow(const QString &characterClass, const EditValue &newValue);
    /// Removes the characters matching `characterClass`.
    [[nodiscard]] static EditValue deny(const QString &characterClass, const EditValue &newValue);
    /// Fills the "#" positions of `mask` with the typed characters in order; the mask's other
    /// characters are separators: typed separators are dropped, a separator is written only when a
    /// character follows it, characters past the last "#" are dropped. The caret stays after the
    /// same typed character, never past the end.
    [[nodiscard]] static EditValue mask(const QString &mask, const EditValue &newValue);

    /// The formatter chain of an input code (0 to 10; any other code is plain text).
    [[nodiscard]] static EditValue forInputCode(
        int code, std::optional<int> maxLength, const EditValue &oldValue, const EditValue &newValue);

    /// Number of user-perceived characters of a text.
    [[nodiscard]] static int graphemeCount(const QString &text);
};

} // namespace qorv
