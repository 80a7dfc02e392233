#pragma once

#include "platform/record/record.h"

namespace qorv::promotion {

/// The goods lookup of the promotion screens (the product package has an unrelated record of
/// the same name). Written "ids", "groupIds", "page", "size", "keyword", "isDefault", "comId";
/// the repository sets `comId` to the logged-in store before it sends the record. A request as
/// made is a new lookup: no ids, page 0 of 20, no keyword, not the default list.
struct ProductRequest
{
    QList<qint64> ids;
    QList<qint64> groupIds;
    int page = 0;
    int size = 20;
    QString keyword;
    bool isDefault = false;
    qint64 comId = 0;

    bool operator==(const ProductRequest &) const = default;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("ids", &ProductRequest::ids),
            rec::field("groupIds", &ProductRequest::groupIds),
            rec::field("page", &ProductRequest::page),
            rec::field("size", &ProductRequest::size),
            rec::field("keyword", &ProductRequest::keyword),
            rec::field("isDefault", &ProductRequest::isDefault),
            rec::field("comId", &ProductRequest::comId),
        };
    }
};

} // namespace qorv::promotion
