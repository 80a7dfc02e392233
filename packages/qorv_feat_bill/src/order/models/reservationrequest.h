#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The body of a reservation's create, edit and status change (and of the status a saved bill
/// sets). All ten keys are always written in this order; a field not set is written as null, so
/// the back-end leaves it as it is.
struct ReservationRequest
{
    std::optional<qint64> id;
    std::optional<qint64> comId;
    std::optional<QString> customerName;
    std::optional<QString> customerPhone;
    std::optional<QString> orderDate;
    std::optional<QString> orderTime;
    std::optional<int> status; ///< none on a create or an edit; 2: the table has been taken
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
