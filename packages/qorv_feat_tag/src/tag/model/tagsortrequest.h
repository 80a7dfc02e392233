#pragma once

#include "platform/record/record.h"

namespace qorv::tag {

/// One entry of the ordering request: a kind and its new rank, counted from 1.
struct TagSortRequest
{
    qint64 id = 0;
    int rank = 0;

    friend bool operator==(const TagSortRequest &, const TagSortRequest &) = default;

    static constexpr auto fields()
    {
        using T = TagSortRequest;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("rank", &T::rank),
        };
    }
};

} // namespace qorv::tag
