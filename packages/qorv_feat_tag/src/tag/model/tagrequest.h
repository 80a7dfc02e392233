#pragma once

#include "platform/record/record.h"

namespace qorv::tag {

/// The body that creates (no id, sent as null) or updates a member-card kind.
struct TagRequest
{
    std::optional<qint64> id;
    QString name; ///< the typed name, trimmed
    bool isDefault = false;
    int status = 1; ///< 1 active, 0 inactive

    friend bool operator==(const TagRequest &, const TagRequest &) = default;

    static constexpr auto fields()
    {
        using T = TagRequest;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("name", &T::name),
            rec::field("isDefault", &T::isDefault),
            rec::field("status", &T::status),
        };
    }
};

} // namespace qorv::tag
