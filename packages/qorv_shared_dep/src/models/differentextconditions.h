#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The combination rules of a promotion.
struct DifferentExtConditions
{
    static constexpr bool strictListElements = true;

    /// The selling logic adds the promotion by itself once the bill amount falls in one of its
    /// tiers. The selling logic may clear it (return mode), hence nullable: a new record has none,
    /// a read one has false when the key is absent.
    std::optional<bool> autoApplyVoucher;
    bool isFixedQuantity = false;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("autoApplyVoucher", &DifferentExtConditions::autoApplyVoucher, false),
            rec::field("isFixedQuantity", &DifferentExtConditions::isFixedQuantity),
        };
    }
};

} // namespace qorv
