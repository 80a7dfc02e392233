#pragma once

#include "platform/record/record.h"

namespace qorv::product {

/// The query of the catalogue's product list (a GET): one page, of one group or of all (no
/// groupId); isTopping true lists the products that can be sold as toppings.
struct ProductRequestList
{
    qint64 page = 0;
    qint64 size = 10;
    std::optional<qint64> groupId;
    QString sort;
    QString keyword; ///< trimmed when sent (ProductRepository)
    std::optional<bool> isTopping;

    static constexpr auto fields()
    {
        using R = ProductRequestList;
        return std::tuple{
            rec::field("page", &R::page),
            rec::field("size", &R::size, qint64(10)),
            rec::field("groupId", &R::groupId),
            rec::field("sort", &R::sort),
            rec::field("keyword", &R::keyword),
            rec::field("isTopping", &R::isTopping),
        };
    }
};

} // namespace qorv::product
