#pragma once

#include "tagcondition.h"

namespace qorv::tag {

/// The store's member-card upgrade policy: what moves customers between kinds (`upgradeType` 1
/// their total spending, 2 the money deposited in their card), one condition per kind, and the
/// first day it applies ("yyyy-MM-dd", "" when absent).
struct TagPolicyResponse
{
    std::optional<qint64> comId;
    std::optional<qint64> id;
    std::optional<int> upgradeType;
    QList<TagCondition> conditions;
    QString fromDate;

    static constexpr int kTotalTarget = 1;
    static constexpr int kTotalDeposit = 2;

    friend bool operator==(const TagPolicyResponse &, const TagPolicyResponse &) = default;

    static constexpr auto fields()
    {
        using T = TagPolicyResponse;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("id", &T::id),
            rec::field("upgradeType", &T::upgradeType),
            rec::field("conditions", &T::conditions),
            rec::field("fromDate", &T::fromDate),
        };
    }
};

} // namespace qorv::tag
