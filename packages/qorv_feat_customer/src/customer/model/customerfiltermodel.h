#pragma once

#include "platform/record/record.h"

namespace qorv::customer {

/// One tab of the customer list: the customer type it shows (0 every type), its text, and its
/// place among the tabs (ordered by `position`).
struct CustomerFilterModel
{
    int type = 0;
    QString name;
    int position = 0;

    bool operator==(const CustomerFilterModel &) const = default;

    static constexpr auto fields()
    {
        using T = CustomerFilterModel;
        return std::tuple{
            rec::field("type", &T::type),
            rec::field("name", &T::name),
            rec::field("position", &T::position),
        };
    }
};

} // namespace qorv::customer
