#pragma once

#include <QString>

namespace qorv::local {

/// Translation lookup by key for the helpers of this package. Until the translation engine is
/// wired in, it answers the key itself (which is also what the engine answers for an unknown
/// key); every keyed text of utils/ and theme/ goes through this one function so the switch is
/// one line.
inline QString tr_(const char *key)
{
    return QString::fromUtf8(key);
}

} // namespace qorv::local
