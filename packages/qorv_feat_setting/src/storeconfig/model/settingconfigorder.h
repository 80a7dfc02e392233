#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One section of the store-configuration page in display order: its kind and the position of
/// its display-configuration entry.
struct SettingConfigOrder
{
    static constexpr int Invoice = 1; ///< "HD/CD": the e-invoice options and the publishing method
    static constexpr int Selling = 2; ///< "BH/CD": over-stock, buyer, VAT reduction, promotions, gas accounts
    static constexpr int Printer = 3; ///< "CI/CD": print templates and printers

    int type = 0;
    int position = 0;

    friend bool operator==(const SettingConfigOrder &, const SettingConfigOrder &) = default;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("type", &SettingConfigOrder::type), rec::field("position", &SettingConfigOrder::position)};
    }
};

} // namespace qorv
