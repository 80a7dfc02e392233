#pragma once

#include "tagcondition.h"

namespace qorv::tag {

/// The update of the upgrade policy: the store, the policy, its type, the conditions the update
/// carries (possibly none) and the first day it applies ("yyyy-MM-dd").
struct TagPolicyUpdateRequest
{
    qint64 comId = 0;
    std::optional<qint64> id;
    std::optional<int> upgradeType;
    QList<TagCondition> conditions;
    QString fromDate;

    friend bool operator==(const TagPolicyUpdateRequest &, const TagPolicyUpdateRequest &) = default;

    static constexpr auto fields()
    {
        using T = TagPolicyUpdateRequest;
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
