#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The query of one page of reservations; no status lists them all.
struct ReservationPagingRequest
{
    int page = 0;
    int size = 10;
    std::optional<int> status;

    friend bool operator==(const ReservationPagingRequest &, const ReservationPagingRequest &) = default;

    static constexpr auto fields()
    {
        using T = ReservationPagingRequest;
        return std::tuple{
            rec::field("page", &T::page),
            rec::field("size", &T::size),
            rec::field("status", &T::status),
        };
    }
};

} // namespace qorv
