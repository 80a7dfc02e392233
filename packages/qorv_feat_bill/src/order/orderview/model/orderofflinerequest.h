#pragma once

#include "platform/record/record.h"

#include <optional>

namespace qorv {

/// The filter of the offline bills list. Only `status` filters (the selected tab's, none for
/// every status); the other keys keep their start values.
struct OrderOfflineRequest
{
    QString fromDate;
    QString toDate;
    std::optional<int> status;
    QString key;
    bool isFilter = false;

    friend bool operator==(const OrderOfflineRequest &, const OrderOfflineRequest &) = default;

    static constexpr auto fields()
    {
        using R = OrderOfflineRequest;
        return std::tuple{
            rec::field("fromDate", &R::fromDate),
            rec::field("toDate", &R::toDate),
            rec::field("status", &R::status),
            rec::field("key", &R::key),
            rec::field("isFilter", &R::isFilter),
        };
    }
};

} // namespace qorv
