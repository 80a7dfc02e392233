#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One bill open at a table, as the area list carries it; a table with one or more is busy.
struct UsingBillResponse
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> id; ///< the bill read in full to continue it
    std::optional<qint64> comId;
    std::optional<qint64> areaUnitId;
    std::optional<int> status; ///< 0 processing, 1 completed, 2 cancelled, 3 returned, 4 return
    std::optional<double> totalAmount;
    QDateTime createTime; ///< when the bill was opened
    QDateTime updateTime;

    friend bool operator==(const UsingBillResponse &, const UsingBillResponse &) = default;

    static constexpr auto fields()
    {
        using T = UsingBillResponse;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("comId", &T::comId),
            rec::field("areaUnitId", &T::areaUnitId),
            rec::field("status", &T::status),
            rec::field("totalAmount", &T::totalAmount),
            rec::field("createTime", &T::createTime).required(),
            rec::field("updateTime", &T::updateTime).required(),
        };
    }
};

} // namespace qorv
