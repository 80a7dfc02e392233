#pragma once

#include "platform/record/record.h"

namespace qorv {

/// A change of member-card points: `type` 3 turns `point` points of the customers' cards into
/// `amount` of card money.
struct SavePointRequest
{
    /// Points exchanged for card money.
    static constexpr int typeExchange = 3;

    qint64 comId = 0;
    QList<qint64> customerIds;
    int type = typeExchange;
    double amount = 0;
    qint64 point = 0;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("comId", &SavePointRequest::comId),
            rec::field("customerIds", &SavePointRequest::customerIds),
            rec::field("type", &SavePointRequest::type),
            rec::field("amount", &SavePointRequest::amount),
            rec::field("point", &SavePointRequest::point),
        };
    }
};

} // namespace qorv
