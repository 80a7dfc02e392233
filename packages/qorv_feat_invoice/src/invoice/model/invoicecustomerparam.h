#pragma once

#include "platform/record/record.h"

namespace qorv::invoice {

/// The query of the invoice's customer picker (type 1: customers). The keyword is written
/// trimmed. The invoice package's own record, apart from the customer package's one.
struct CustomerParam
{
    int page = 0;
    int size = 10;
    QString sort;
    QString keyword;
    int type = 1;

    friend bool operator==(const CustomerParam &, const CustomerParam &) = default;

    static constexpr auto fields()
    {
        using T = CustomerParam;
        return std::tuple{
            rec::field("page", &T::page),
            rec::field("size", &T::size),
            rec::field("sort", &T::sort),
            rec::field("keyword", &T::keyword),
            rec::field("type", &T::type),
        };
    }
};

} // namespace qorv::invoice
