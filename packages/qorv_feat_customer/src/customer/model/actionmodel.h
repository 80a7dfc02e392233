#pragma once

#include "platform/record/record.h"

namespace qorv::customer {

/// The kinds of a point or money change, as a change request and the detail's action carry them.
enum class PointChange : int {
    RechargeMoney = 0,
    AddPoint = 1,
    SubtractPoint = 2,
    ExchangePoint = 3,
};

/// The point or money action picked on the customer detail (a PointChange value).
struct ActionModel
{
    int type = int(PointChange::RechargeMoney);

    bool operator==(const ActionModel &) const = default;

    static constexpr auto fields() { return std::tuple{rec::field("type", &ActionModel::type)}; }
};

} // namespace qorv::customer
