/*
 * Ties each area status to its integer code and its name, and gives optional statuses in records
 * the lenient enum handling.
 */
#pragma once

#include "models/enumcodes.h"

namespace qorv {

/// The state of a processing area.
enum class AreaStatusEnum { deleted, inactive, active };

template<> struct EnumCodes<AreaStatusEnum>
{
    static constexpr const char *typeName = "AreaStatusEnum";
    // Codes differ from the enumerators' own values: deleted is 0 in C++ but -1 here, so a plain
    // cast would be wrong.
    static constexpr std::array codes{std::pair{AreaStatusEnum::deleted, -1}, std::pair{AreaStatusEnum::inactive, 0},
        std::pair{AreaStatusEnum::active, 1}};
    static constexpr std::array names{"deleted", "inactive", "active"};
};

inline QString toString(AreaStatusEnum e)
{
    return enumName(e);
}

} // namespace qorv

template<> struct qorv::rec::Kind<std::optional<qorv::AreaStatusEnum>> : qorv::LenientEnumKind<qorv::AreaStatusEnum>
{
};
