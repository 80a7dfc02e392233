#pragma once

#include <QString>

namespace qorv {

/// The text checks of input fields. Every check is false for a null or blank text.
class Validators
{
public:
    /// A run of ten or more consecutive digits anywhere ("+84 912345678" style texts pass when the
    /// digits are not split; groups split by spaces fail).
    [[nodiscard]] static bool isPhoneValidate(const QString &text);
    /// A run of nine or more consecutive digits anywhere.
    [[nodiscard]] static bool isIdentityCard(const QString &text);
    /// 6 to 50 characters, counting the whole untrimmed text.
    [[nodiscard]] static bool isPasswordValidate(const QString &text);
    /// The lower-cased text is an e-mail address: a local part of dot-separated runs (or a quoted
    /// string), "@", domain labels each followed by ".", and a last label of letters.
    [[nodiscard]] static bool isEmail(const QString &text);
    /// The lower-cased, untrimmed text is four dot-separated numbers from 0 to 255 (leading zeros
    /// allowed).
    [[nodiscard]] static bool isIpAddress(const QString &text);
};

} // namespace qorv
