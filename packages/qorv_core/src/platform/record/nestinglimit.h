#pragma once

namespace qorv {

/// How deeply lists and objects may nest in what we read (records from JSON, the store's binary
/// values). Deeper input is refused as malformed rather than followed down the stack.
inline constexpr int MaxNestingDepth = 64;

} // namespace qorv
