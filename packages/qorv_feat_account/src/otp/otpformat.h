#pragma once

#include <QString>

namespace qorv {

/// Texts of the one-time code page.
class OtpFormat
{
public:
    /// Masks a telephone number or e-mail address: the 2nd to the 4th character become "***"
    /// ("0912345678" -> "0***345678"); a text of 2 or 3 characters gets only its 2nd character
    /// replaced ("abc" -> "a*c"); a single character is hidden whole ("*").
    [[nodiscard]] static QString hideInfor(const QString &text);
    /// Whole minutes modulo 60 and seconds modulo 60, two digits each, joined by ":" (60 -> "01:00").
    [[nodiscard]] static QString formatByMinutes(int seconds);
};

} // namespace qorv
