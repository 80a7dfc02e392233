#pragma once

#include "platform/record/record.h"

namespace qorv::promotion {

/// The combination options of a promotion. Its JSON is the one of the order models'
/// DifferentExtConditions: `autoApplyVoucher`, `isFixedQuantity`, none written as null.
struct PromotionDiffExtCondition
{
    static constexpr bool strictListElements = true;

    /// Applied by itself when an order is created.
    std::optional<bool> autoApplyVoucher;
    /// The gift quantity does not grow with the quantity bought.
    std::optional<bool> isFixedQuantity;

    bool operator==(const PromotionDiffExtCondition &) const = default;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("autoApplyVoucher", &PromotionDiffExtCondition::autoApplyVoucher),
            rec::field("isFixedQuantity", &PromotionDiffExtCondition::isFixedQuantity),
        };
    }
};

} // namespace qorv::promotion
