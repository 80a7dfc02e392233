#pragma once

#include "platform/record/record.h"

namespace qorv {

/// A product group, as a product carries it and as the product-group lists give it.
struct ProductGroups
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> id;
    qint64 comId = 0;
    QString name;
    QString code;
    QString description;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("id", &ProductGroups::id),
            rec::field("comId", &ProductGroups::comId),
            rec::field("name", &ProductGroups::name),
            rec::field("code", &ProductGroups::code),
            rec::field("description", &ProductGroups::description),
        };
    }
};

} // namespace qorv
