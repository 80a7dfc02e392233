#pragma once

#include "platform/record/record.h"

namespace qorv::report {

/// One product of the stock lists as the views show it.
struct InventoryRow
{
    /// The position from 1 ("STT").
    QString no;
    QString code2;
    QString name;
    /// The quantity on hand cut to a whole number, without grouping ("12").
    QString onHand;
    /// The stock value in the full money form ("--" for 0).
    QString value;

    friend bool operator==(const InventoryRow &, const InventoryRow &) = default;

    static constexpr auto fields()
    {
        using S = InventoryRow;
        return std::tuple{rec::field("no", &S::no), rec::field("code2", &S::code2), rec::field("name", &S::name),
            rec::field("onHand", &S::onHand), rec::field("value", &S::value)};
    }
};

} // namespace qorv::report
