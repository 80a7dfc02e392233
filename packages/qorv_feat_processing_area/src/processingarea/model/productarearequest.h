#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The query of the catalogue of product units an area can take.
struct ProductAreaRequest
{
    qint64 comId = 0;
    qint64 size = 0;
    qint64 page = 0; ///< zero-based
    bool isCountAll = false;
    QString keyword;

    friend bool operator==(const ProductAreaRequest &, const ProductAreaRequest &) = default;

    static constexpr auto fields()
    {
        using T = ProductAreaRequest;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("size", &T::size),
            rec::field("page", &T::page),
            rec::field("isCountAll", &T::isCountAll),
            rec::field("keyword", &T::keyword),
        };
    }
};

} // namespace qorv
