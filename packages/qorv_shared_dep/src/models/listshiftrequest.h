#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The query of the shift list; the dates are "yyyy-MM-dd" texts.
struct ListShiftRequest
{
    int page = 0;
    int size = 0;
    std::optional<QString> fromDate;
    std::optional<QString> toDate;
    std::optional<bool> isStart;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("page", &ListShiftRequest::page),
            rec::field("size", &ListShiftRequest::size),
            rec::field("fromDate", &ListShiftRequest::fromDate),
            rec::field("toDate", &ListShiftRequest::toDate),
            rec::field("isStart", &ListShiftRequest::isStart),
        };
    }
};

} // namespace qorv
