#pragma once

#include "models/productgroups.h"
#include "platform/record/record.h"

namespace qorv::product {

/// A product group as the group endpoints answer it; an absent key takes its default.
struct ProductGroupResponse
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    qint64 comId = 0;
    QString name;
    QString description;
    qint64 productCount = 0; ///< the products filed under the group
    QString createTime;      ///< as the server formats it
    QString updateTime;

    friend bool operator==(const ProductGroupResponse &, const ProductGroupResponse &) = default;

    /// The group as lists, pickers and product records hold it (the shared record).
    [[nodiscard]] ProductGroups convertProductGroupModel() const
    {
        ProductGroups group;
        group.id = id;
        group.comId = comId;
        group.name = name;
        group.description = description;
        return group;
    }

    /// A filter's text: the name, with " (count)" when the group holds products.
    [[nodiscard]] QString label() const
    {
        if (productCount == 0)
            return name;
        return name + QStringLiteral(" (") + QString::number(productCount) + QLatin1Char(')');
    }

    static constexpr auto fields()
    {
        using G = ProductGroupResponse;
        return std::tuple{
            rec::field("id", &G::id),
            rec::field("comId", &G::comId),
            rec::field("name", &G::name),
            rec::field("description", &G::description),
            rec::field("productCount", &G::productCount),
            rec::field("createTime", &G::createTime),
            rec::field("updateTime", &G::updateTime),
        };
    }
};

} // namespace qorv::product
