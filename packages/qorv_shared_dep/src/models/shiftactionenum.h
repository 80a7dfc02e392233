/*
 * Ties the two cash-shift actions to the integer codes 0 and 1 and to the texts "open" and
 * "close", which toString gets through enumName.
 */
#pragma once

#include "models/enumcodes.h"

namespace qorv {

/// Opening or closing a cash shift.
enum class ShiftActionEnum { open, close };

template<> struct EnumCodes<ShiftActionEnum>
{
    static constexpr const char *typeName = "ShiftActionEnum";
    static constexpr std::array codes{std::pair{ShiftActionEnum::open, 0}, std::pair{ShiftActionEnum::close, 1}};
    static constexpr std::array names{"open", "close"};
};

inline QString toString(ShiftActionEnum e)
{
    return enumName(e);
}

} // namespace qorv
