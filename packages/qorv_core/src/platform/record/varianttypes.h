#pragma once

namespace qorv {

/// True for the variant type ids that hold a whole number: every signed and unsigned integer
/// type, the char types included; not bool, not floating point.
[[nodiscard]] bool isWholeNumberType(int typeId);
/// True for the unsigned ones among them (their values may lie beyond the signed 64-bit range).
[[nodiscard]] bool isUnsignedWholeNumberType(int typeId);

} // namespace qorv
