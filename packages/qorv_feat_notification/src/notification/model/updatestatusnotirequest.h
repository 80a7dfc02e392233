#pragma once

#include "platform/record/record.h"

namespace qorv {

/// A change of read status: one notification, or every one of the store.
struct UpdateStatusNotiRequest
{
    std::optional<qint64> id;
    bool readAll = false;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("id", &UpdateStatusNotiRequest::id), rec::field("readAll", &UpdateStatusNotiRequest::readAll)};
    }
};

} // namespace qorv
