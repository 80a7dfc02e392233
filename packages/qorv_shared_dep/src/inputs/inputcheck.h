#pragma once

#include <QString>

namespace qorv {

/// The default check of a labelled field, chosen by its input code: a required field gets only
/// the empty check; an optional field is checked by its code (phone, e-mail, identity card, tax
/// code) when it holds text. An empty result means the text is accepted.
class InputCheck
{
public:
    /// `label` is shown as the start of the empty-field message; it is looked up in the
    /// translation table (a text that is not a key stays as it is).
    [[nodiscard]] static QString defaultError(int code, bool required, const QString &label, const QString &text);
    /// The label followed directly by " không được để trống!".
    [[nodiscard]] static QString emptyMessage(const QString &label);
};

} // namespace qorv
