#pragma once

#include "platform/record/record.h"

namespace qorv::product {

/// The body of a new catalogue unit: the store it belongs to and its name.
struct UnitRequest
{
    qint64 comId = 0;
    QString unitName;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("comId", &UnitRequest::comId),
            rec::field("unitName", &UnitRequest::unitName),
        };
    }

    bool operator==(const UnitRequest &) const = default;
};

} // namespace qorv::product
