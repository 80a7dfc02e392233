#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The query of one load of the areas with their tables; the table controller grows both sizes
/// by 20 at each load-more.
struct AreaPagingRequest
{
    int areaSize = 20;
    int areaUnitSize = 20;
    std::optional<qint64> reservationId; ///< never set here: always sent, as null

    friend bool operator==(const AreaPagingRequest &, const AreaPagingRequest &) = default;

    static constexpr auto fields()
    {
        using T = AreaPagingRequest;
        return std::tuple{
            rec::field("areaSize", &T::areaSize),
            rec::field("areaUnitSize", &T::areaUnitSize),
            rec::field("reservationId", &T::reservationId),
        };
    }
};

} // namespace qorv
