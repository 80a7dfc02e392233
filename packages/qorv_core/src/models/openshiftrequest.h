#pragma once

#include "platform/record/record.h"

namespace qorv {

/// Opens a cash shift with the opening cash.
struct OpenShiftRequest
{
    double money = 0;
    qint64 comId = 0;
    std::optional<QString> description;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("money", &OpenShiftRequest::money),
            rec::field("comId", &OpenShiftRequest::comId),
            rec::field("description", &OpenShiftRequest::description),
        };
    }
};

} // namespace qorv
