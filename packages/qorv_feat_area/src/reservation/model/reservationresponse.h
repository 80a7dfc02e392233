#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One reservation as the list carries it: a customer's place booked for a day and a time.
struct ReservationResponse
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> id;
    std::optional<qint64> comId;
    std::optional<QString> customerPhone;
    std::optional<QString> customerName;
    std::optional<QString> orderDate;   ///< "yyyy-MM-dd"
    std::optional<QString> orderTime;   ///< "HH:mm"
    std::optional<QString> arrivalTime; ///< read and written back, never shown
    std::optional<int> peopleCount;
    std::optional<int> status; ///< 0 waiting, 1 arrived, 2 place taken by a bill, 3 cancelled
    std::optional<QString> note;
    QDateTime createTime;
    QDateTime updateTime;

    friend bool operator==(const ReservationResponse &, const ReservationResponse &) = default;

    static constexpr auto fields()
    {
        using T = ReservationResponse;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("comId", &T::comId),
            rec::field("customerPhone", &T::customerPhone),
            rec::field("customerName", &T::customerName),
            rec::field("orderDate", &T::orderDate),
            rec::field("orderTime", &T::orderTime),
            rec::field("arrivalTime", &T::arrivalTime),
            rec::field("peopleCount", &T::peopleCount),
            rec::field("status", &T::status),
            rec::field("note", &T::note),
            rec::field("createTime", &T::createTime).required(),
            rec::field("updateTime", &T::updateTime).required(),
        };
    }
};

} // namespace qorv
