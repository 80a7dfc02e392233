#pragma once

#include "platform/record/recordio.h"

namespace qorv {

/// The paging part of a list request to the back-end. The keyword is sent trimmed.
struct BaseRequestList
{
    qint64 page = 0;
    qint64 size = 10;
    QString sort;
    QString keyword;

    static constexpr auto fields()
    {
        return std::tuple{rec::field("page", &BaseRequestList::page), rec::field("size", &BaseRequestList::size, 10),
            rec::field("sort", &BaseRequestList::sort), rec::field("keyword", &BaseRequestList::keyword)};
    }
    [[nodiscard]] QByteArray toJson() const
    {
        BaseRequestList sent = *this;
        sent.keyword = keyword.trimmed();
        return rec::toJsonText(sent);
    }
};

/// A paging query on the local store (offline products, groups and customers).
struct BaseRequestWithItem
{
    QString key;
    qint64 page = 0;
    qint64 pageSize = 10;
    /// 0 means every group.
    qint64 groupId = 0;

    static constexpr auto fields()
    {
        return std::tuple{rec::field("key", &BaseRequestWithItem::key), rec::field("page", &BaseRequestWithItem::page),
            rec::field("pageSize", &BaseRequestWithItem::pageSize, 10),
            rec::field("groupId", &BaseRequestWithItem::groupId)};
    }
};

} // namespace qorv
