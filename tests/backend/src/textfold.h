#pragma once

#include <QString>

namespace qorv::backend {

/// Vietnamese text folded for search: lower case, without diacritics, "đ" as "d", so that
/// "tra sua" finds "Trà sữa" as a search on the back-end does.
class TextFold
{
public:
    [[nodiscard]] static QString fold(const QString &text);
};

} // namespace qorv::backend
