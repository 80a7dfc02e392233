#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The body of the voucher check: the bill's customer and the ids of its vouchers.
struct VaildOrderModel
{
    qint64 customerId = 0;
    QList<qint64> ids;

    friend bool operator==(const VaildOrderModel &, const VaildOrderModel &) = default;

    static constexpr auto fields()
    {
        using V = VaildOrderModel;
        return std::tuple{
            rec::field("customerId", &V::customerId),
            rec::field("ids", &V::ids),
        };
    }
};

} // namespace qorv
