#pragma once

#include "platform/record/record.h"

namespace qorv::warehouse {

/// Switches stock tracking on for one product unit, with its cost price and opening stock.
struct EnableInventoryTrackingRequest
{
    std::optional<qint64> comId; ///< the store logged into; null when none is stored
    qint64 productProductUnitId = 0;
    bool inventoryTracking = true;
    double inventoryCount = 0;
    double purchasePrice = 0;

    friend bool operator==(const EnableInventoryTrackingRequest &, const EnableInventoryTrackingRequest &) = default;

    static constexpr auto fields()
    {
        using R = EnableInventoryTrackingRequest;
        return std::tuple{rec::field("comId", &R::comId), rec::field("productProductUnitId", &R::productProductUnitId),
            rec::field("inventoryTracking", &R::inventoryTracking, true),
            rec::field("inventoryCount", &R::inventoryCount), rec::field("purchasePrice", &R::purchasePrice)};
    }
};

} // namespace qorv::warehouse
