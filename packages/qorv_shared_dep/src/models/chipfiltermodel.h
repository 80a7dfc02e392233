#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One chip of a quick filter.
struct ChipFilterModel
{
    QString label;
    int value = 0;    ///< the option's code, for chips built from a code table
    QString fromDate; ///< the range's texts; empty for chips that are not a date range
    QString toDate;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("label", &ChipFilterModel::label),
            rec::field("value", &ChipFilterModel::value),
            rec::field("fromDate", &ChipFilterModel::fromDate),
            rec::field("toDate", &ChipFilterModel::toDate),
        };
    }
};

} // namespace qorv
