#pragma once

#include "platform/record/record.h"

namespace qorv::warehouse {

/// The query of the document list: one type, one period ("yyyy-MM-dd HH:mm" texts), the trimmed
/// search text and the page. Sent as query parameters, its keys in this order.
struct WarehouseRequest
{
    qint64 comId = 0;
    QString fromDate;
    QString toDate;
    int type = 1; ///< 1 receipts, 2 issues
    QString keyword;
    int page = 0;
    int size = 10;

    friend bool operator==(const WarehouseRequest &, const WarehouseRequest &) = default;

    static constexpr auto fields()
    {
        using T = WarehouseRequest;
        return std::tuple{
            rec::field("comId", &T::comId),
            rec::field("fromDate", &T::fromDate),
            rec::field("toDate", &T::toDate),
            rec::field("type", &T::type),
            rec::field("keyword", &T::keyword),
            rec::field("page", &T::page),
            rec::field("size", &T::size),
        };
    }
};

} // namespace qorv::warehouse
