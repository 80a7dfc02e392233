#pragma once

#include "platform/record/record.h"

namespace qorv {

/// The product query of the selling screen: one page of the store's products, of one group or of
/// all (no groupId), matching the keyword; with isDefault the store's default products.
struct ProductRequestList
{
    qint64 page = 0;
    qint64 size = 20;
    std::optional<qint64> groupId;
    QString sort;
    QString keyword;
    bool isDefault = false;

    static constexpr auto fields()
    {
        using R = ProductRequestList;
        return std::tuple{
            rec::field("page", &R::page),
            rec::field("size", &R::size, qint64(20)),
            rec::field("groupId", &R::groupId),
            rec::field("sort", &R::sort),
            rec::field("keyword", &R::keyword),
            rec::field("isDefault", &R::isDefault),
        };
    }
};

} // namespace qorv
