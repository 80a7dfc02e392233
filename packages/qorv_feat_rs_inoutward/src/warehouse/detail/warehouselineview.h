#pragma once

#include "platform/record/record.h"

namespace qorv::warehouse {

/// One product line of the detail's products card, as it is drawn.
struct WarehouseLineView
{
    QString productName;
    QString unitName;
    QString priceLine; ///< unit price and quantity as money texts joined by " x "
    QString totalText; ///< the line's amount with " ₫"
    QString imageUrl;

    friend bool operator==(const WarehouseLineView &, const WarehouseLineView &) = default;

    static constexpr auto fields()
    {
        using T = WarehouseLineView;
        return std::tuple{
            rec::field("productName", &T::productName),
            rec::field("unitName", &T::unitName),
            rec::field("priceLine", &T::priceLine),
            rec::field("totalText", &T::totalText),
            rec::field("imageUrl", &T::imageUrl),
        };
    }
};

} // namespace qorv::warehouse
