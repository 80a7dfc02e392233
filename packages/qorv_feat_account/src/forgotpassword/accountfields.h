#pragma once

#include <QString>

namespace qorv {

/// The field checks of the account forms, with the messages the user reads.
class AccountFields
{
public:
    /// The input kinds of the account forms (the shared inputs' codes).
    enum class Kind { Plain = 0, TaxCode = 2, Phone = 8, Email = 9, Password = 10 };

    /// The shared fields' default check (InputCheck) of a labelled field: a required field is only
    /// checked for being blank (the translated label followed by " không được để trống!"); an
    /// optional field that holds text is checked by its kind. Empty when the text passes;
    /// otherwise the text to show.
    [[nodiscard]] static QString defaultError(Kind kind, bool required, const QString &label, const QString &text);
    /// The password rule of the account forms: empty when `text` is a non-blank text of 6 to 50
    /// characters, else the key `login_errorPassword`.
    [[nodiscard]] static QString passwordError(const QString &text);
};

} // namespace qorv
