#pragma once

#include "platform/record/record.h"

namespace qorv::tag {

/// The rule of one member-card kind inside the upgrade policy. Amounts are whole đồng:
/// `accumValue` earns one point, `redeemValue` is what one point pays, `upgradeValue` lifts a
/// customer into the kind (0 for the default kind) within `upgradeTime` months. `checked`: the
/// kind is carried by the next update; `checkLocal`: its values were edited on this screen since
/// the policy was loaded. Both read false when absent.
struct TagCondition
{
    std::optional<qint64> cardId;
    std::optional<QString> cardName;
    std::optional<qint64> accumValue;
    std::optional<qint64> redeemValue;
    std::optional<qint64> upgradeValue;
    std::optional<QString> desc;
    std::optional<double> upgradeTime;
    bool checked = false;
    bool checkLocal = false;
    std::optional<bool> isDefault;

    friend bool operator==(const TagCondition &, const TagCondition &) = default;

    static constexpr auto fields()
    {
        using T = TagCondition;
        return std::tuple{
            rec::field("cardId", &T::cardId),
            rec::field("cardName", &T::cardName),
            rec::field("accumValue", &T::accumValue),
            rec::field("redeemValue", &T::redeemValue),
            rec::field("upgradeValue", &T::upgradeValue),
            rec::field("desc", &T::desc),
            rec::field("upgradeTime", &T::upgradeTime),
            rec::field("checked", &T::checked),
            rec::field("checkLocal", &T::checkLocal),
            rec::field("isDefault", &T::isDefault),
        };
    }
};

} // namespace qorv::tag
