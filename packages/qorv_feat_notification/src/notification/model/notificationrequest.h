#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The query of one page of notifications.
struct NotificationRequest
{
    /// Counted from 0.
    int page = 0;
    int size = 20;
    /// Read and unread ones are listed together.
    bool isUnRead = false;
    /// The tab's value: none for all, 0 kitchen, 1 order creation.
    std::optional<int> type;

    static constexpr auto fields()
    {
        using R = NotificationRequest;
        return std::tuple{
            rec::field("page", &R::page),
            rec::field("size", &R::size),
            rec::field("isUnRead", &R::isUnRead),
            rec::field("type", &R::type),
        };
    }
};

} // namespace qorv
