/*
 * Ties the shift states to their JSON codes, which run against the enumerator order: inProgress is
 * 1 and finished is 0, so convert with enumCode and enumFromCode, not a cast.
 */
#pragma once

#include "enumcodes.h"

namespace qorv {

/// The state of a cash shift.
enum class ShiftStatusEnum { inProgress, finished };

template<> struct EnumCodes<ShiftStatusEnum>
{
    static constexpr const char *typeName = "ShiftStatusEnum";
    static constexpr std::array codes{
        std::pair{ShiftStatusEnum::inProgress, 1}, std::pair{ShiftStatusEnum::finished, 0}};
    static constexpr std::array names{"inProgress", "finished"};
};

inline QString toString(ShiftStatusEnum e)
{
    return enumName(e);
}

} // namespace qorv

template<> struct qorv::rec::Kind<qorv::ShiftStatusEnum> : qorv::StrictEnumKind<qorv::ShiftStatusEnum>
{
};
