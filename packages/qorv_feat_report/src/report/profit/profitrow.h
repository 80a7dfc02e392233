#pragma once

#include "platform/record/record.h"

namespace qorv::report {

/// One line of a profit table as the views show it: every figure already written out.
struct ProfitRow
{
    /// The position from 1 ("STT"); empty on the totals row.
    QString no;
    QString name;
    QString unitName;
    QString quantity;
    QString revenue;
    QString profit;

    friend bool operator==(const ProfitRow &, const ProfitRow &) = default;

    static constexpr auto fields()
    {
        using S = ProfitRow;
        return std::tuple{rec::field("no", &S::no), rec::field("name", &S::name), rec::field("unitName", &S::unitName),
            rec::field("quantity", &S::quantity), rec::field("revenue", &S::revenue), rec::field("profit", &S::profit)};
    }
};

} // namespace qorv::report
