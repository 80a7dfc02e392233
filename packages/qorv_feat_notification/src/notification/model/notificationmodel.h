#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One notification of the store: a kitchen or order event.
struct NotificationModel
{
    qint64 id = 0;
    /// "PROCESSING", "PROCESSED" or "CANCEL" choose the title and the icon.
    QString subject;
    QString content;
    /// 0 kitchen, 1 order creation.
    int type = 0;
    bool isRead = false;
    /// "yyyy-MM-dd HH:mm:ss", local time.
    QString createTime;

    friend bool operator==(const NotificationModel &, const NotificationModel &) = default;

    static constexpr auto fields()
    {
        using N = NotificationModel;
        return std::tuple{
            rec::field("id", &N::id),
            rec::field("subject", &N::subject),
            rec::field("content", &N::content),
            rec::field("type", &N::type),
            rec::field("isRead", &N::isRead),
            rec::field("createTime", &N::createTime),
        };
    }
};

} // namespace qorv
