#pragma once

#include "actionmodel.h"

#include "platform/record/record.h"

#include <QList>

namespace qorv::customer {

/// One point or money change of one or more customers' cards: `type` is a PointChange value;
/// recharging uses `amount`, adding and subtracting `point`, an exchange both.
struct SavePointRequest
{
    qint64 comId = 0;
    QList<qint64> customerIds;
    int type = int(PointChange::RechargeMoney);
    double amount = 0;
    qint64 point = 0;
    QString description;

    bool operator==(const SavePointRequest &) const = default;

    static constexpr auto fields()
    {
        using T = SavePointRequest;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("customerIds", &T::customerIds),
            rec::field("type", &T::type),
            rec::field("amount", &T::amount),
            rec::field("point", &T::point),
            rec::field("description", &T::description),
        };
    }
};

} // namespace qorv::customer
