#pragma once

#include "request/requestdata.h"

#include <QString>

namespace qorv::customer {

/// The query of the customer list: a page of `size` records from `page` (0 first), the keyword
/// (sent without the blanks around it) and the customer type (0 sends "type" as null: every type).
struct CustomerParam
{
    int page = 0;
    int size = 10;
    QString sort;
    QString keyword;
    int type = 0;

    bool operator==(const CustomerParam &) const = default;

    /// "page", "size", "sort", "keyword", "type".
    [[nodiscard]] QByteArray toJson() const;
    [[nodiscard]] RequestData toQuery() const { return RequestData::text(toJson()); }
};

} // namespace qorv::customer
