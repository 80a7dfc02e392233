#pragma once

#include "model/productitemresponselist.h"

#include "platform/record/record.h"

namespace qorv::product {

/// One row of the topping-group list; every key is required, so a row lacking one makes its page
/// unreadable.
struct ToppingGroupGetAllResponse
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    QString name;
    bool requiredOptional = false; ///< read, not shown by the row
    qint64 numberOption = 0;       ///< the topping products of the group
    qint64 numberProductLink = 0;  ///< the products that offer the group

    friend bool operator==(const ToppingGroupGetAllResponse &, const ToppingGroupGetAllResponse &) = default;

    static constexpr auto fields()
    {
        using R = ToppingGroupGetAllResponse;
        return std::tuple{
            rec::field("id", &R::id).required(),
            rec::field("name", &R::name).required(),
            rec::field("requiredOptional", &R::requiredOptional).required(),
            rec::field("numberOption", &R::numberOption).required(),
            rec::field("numberProductLink", &R::numberProductLink).required(),
        };
    }
};

/// A topping group with its products, as its read by id answers it. Written back as {"id",
/// "name", "requiredOptional"}.
struct ToppingGroupModelResponse
{
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<bool> requiredOptional;
    QList<ProductItemResponseList> products;     ///< the topping products of the group
    QList<ProductItemResponseList> productLinks; ///< the products that offer it

    static constexpr auto fields()
    {
        using R = ToppingGroupModelResponse;
        return std::tuple{
            rec::field("id", &R::id),
            rec::field("name", &R::name),
            rec::field("requiredOptional", &R::requiredOptional),
            rec::field("products", &R::products).readOnly(),
            rec::field("productLinks", &R::productLinks).readOnly(),
        };
    }
};

} // namespace qorv::product
