#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The body of a reservation update. Store and status are 0 when not set; every other field not
/// set is written as null, so the back-end leaves it as it is.
struct ReservationRequest
{
    std::optional<qint64> id;
    qint64 comId = 0;
    std::optional<QString> customerName;
    std::optional<QString> customerPhone;
    std::optional<QString> orderDate;
    std::optional<QString> orderTime;
    int status = 0; ///< 2: the table has been taken
    std::optional<QString> arrivalTime;
    std::optional<int> peopleCount;
    std::optional<QString> note;

    friend bool operator==(const ReservationRequest &, const ReservationRequest &) = default;

    static constexpr auto fields()
    {
        using R = ReservationRequest;
        return std::tuple{
            rec::field("id", &R::id),
            rec::field("comId", &R::comId),
            rec::field("customerName", &R::customerName),
            rec::field("customerPhone", &R::customerPhone),
            rec::field("orderDate", &R::orderDate),
            rec::field("orderTime", &R::orderTime),
            rec::field("status", &R::status),
            rec::field("arrivalTime", &R::arrivalTime),
            rec::field("peopleCount", &R::peopleCount),
            rec::field("note", &R::note),
        };
    }
};

} // namespace qorv
