#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The query of one page of the kitchen queue: exactly these four keys, the first page 0. The
/// store is the session's, named by its token.
struct ProcessingRequest
{
    int type = 1; ///< view type
    int status = 0;
    int page = 0;
    int size = 20;

    friend bool operator==(const ProcessingRequest &, const ProcessingRequest &) = default;

    static constexpr auto fields()
    {
        using T = ProcessingRequest;
        return std::tuple{
            rec::field("type", &T::type),
            rec::field("status", &T::status),
            rec::field("page", &T::page),
            rec::field("size", &T::size),
        };
    }
};

} // namespace qorv
