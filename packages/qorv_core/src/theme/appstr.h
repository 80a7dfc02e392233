#pragma once

#include <QString>

namespace qorv {

/// The message texts that are built from parts instead of being looked up whole.
class AppStr
{
public:
    /// " (" + the translated tag_default + ")".
    [[nodiscard]] static QString percentExt();
    /// The warning before an offline order is deleted, with its code between the fixed parts.
    [[nodiscard]] static QString noteDeleteBillOffline(const QString &orderCode);
    /// The message after a device was registered, ending with its device code.
    [[nodiscard]] static QString deviceCodeSuccess(const QString &deviceCode);
};

} // namespace qorv
