/*
 * Round-trips a double through its decimal text, returning NaN and infinities untouched.
 */
#include "convertdecimal.h"

#include <charconv>
#include <cmath>

namespace qorv {

double ConvertDecimal::d(double value)
{
    if (!std::isfinite(value))
        return value;
    // Ample room: the shortest form needs at most 24 characters, as in -2.2250738585072014e-308.
    char buf[40];
    const auto w = std::to_chars(buf, buf + sizeof buf, value); // shortest round-trip form
    double out = value;
    std::from_chars(buf, w.ptr, out);
    return out;
}

} // namespace qorv
