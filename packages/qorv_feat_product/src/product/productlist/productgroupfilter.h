#pragma once

#include "platform/record/record.h"

namespace qorv::product {

/// A product group as the product lists' filters hold it (the chip row, the group sheet, the
/// drop-down): read from the back-end's group lists, with its product count and whether it is the
/// chosen filter. The "all groups" entry has no id.
struct ProductGroupFilter
{
    std::optional<qint64> id;
    QString name;
    QString description;
    std::optional<qint64> productCount;
    bool isSelect = false;

    static constexpr auto fields()
    {
        using G = ProductGroupFilter;
        return std::tuple{
            rec::field("id", &G::id),
            rec::field("name", &G::name),
            rec::field("description", &G::description),
            rec::field("productCount", &G::productCount),
            rec::field("isSelect", &G::isSelect),
        };
    }
    bool operator==(const ProductGroupFilter &) const = default;

    /// The chip's text: the name, with " (count)" when the count is there and not 0.
    [[nodiscard]] QString label() const
    {
        if (productCount.value_or(0) == 0)
            return name;
        return name + QStringLiteral(" (") + QString::number(*productCount) + QLatin1Char(')');
    }
};

} // namespace qorv::product
