/*
 * Ties each area setting to its integer code and its name, and makes optional settings in records
 * use the lenient enum reading.
 */
#pragma once

#include "models/enumcodes.h"

namespace qorv {

/// What a processing area does.
enum class AreaSettingEnum { printer, kitchen, printerAndKitchen };

template<> struct EnumCodes<AreaSettingEnum>
{
    static constexpr const char *typeName = "AreaSettingEnum";
    static constexpr std::array codes{std::pair{AreaSettingEnum::printer, 0}, std::pair{AreaSettingEnum::kitchen, 1},
        std::pair{AreaSettingEnum::printerAndKitchen, 2}};
    static constexpr std::array names{"printer", "kitchen", "printerAndKitchen"};
};

inline QString toString(AreaSettingEnum e)
{
    return enumName(e);
}

} // namespace qorv

// Must be declared before a record with such an optional field is instantiated, so it stays beside
// the enum.
template<> struct qorv::rec::Kind<std::optional<qorv::AreaSettingEnum>> : qorv::LenientEnumKind<qorv::AreaSettingEnum>
{
};
