#pragma once

#include <QString>

namespace qorv {

/// Blank tests and diacritics removal shared by every package.
class StringUtils
{
public:
    /// True for a null text, or one that is empty after trimming white space.
    [[nodiscard]] static bool isNullOrEmpty(const QString &text) { return text.trimmed().isEmpty(); }
    /// The opposite of isNullOrEmpty.
    [[nodiscard]] static bool isStringNotEmpty(const QString &text) { return !isNullOrEmpty(text); }

    /// Accented Latin letters to their plain letters ("Đặng Thị Hồng" gives "Dang Thi Hong"):
    /// combining marks are dropped after canonical decomposition, and the letters that do not
    /// decompose (đ, ø, ł, æ, œ, ß) are mapped by hand. Other characters stay.
    [[nodiscard]] static QString removeDiacritics(const QString &text);
};

} // namespace qorv
