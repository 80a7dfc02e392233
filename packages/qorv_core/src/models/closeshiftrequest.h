/*
 * A plain record: fields() pairs each JSON key with the member that holds it, so a new member
 * needs its own entry there to become part of the record's keys.
 */
#pragma once

#include "platform/record/record.h"

namespace qorv {

/// Closes a cash shift with the counted cash.
struct CloseShiftRequest
{
    qint64 id = 0;
    double money = 0;
    qint64 comId = 0;
    std::optional<QString> description;
    double expectedCash = 0;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("id", &CloseShiftRequest::id),
            rec::field("money", &CloseShiftRequest::money),
            rec::field("comId", &CloseShiftRequest::comId),
            rec::field("description", &CloseShiftRequest::description),
            rec::field("expectedCash", &CloseShiftRequest::expectedCash),
        };
    }
};

} // namespace qorv
