#pragma once

#include "platform/record/record.h"

namespace qorv::product {

/// A topping of a product being saved: its JSON is {"id", "isTopping"}.
struct ToppingOfProductRequest
{
    std::optional<qint64> id;
    std::optional<bool> isTopping;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("id", &ToppingOfProductRequest::id),
            rec::field("isTopping", &ToppingOfProductRequest::isTopping),
        };
    }
};

/// One topping of a product as product records carry it; every key may be absent.
struct ToppingOfProductResponseList
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> id; ///< the topping's product id
    std::optional<QString> name;
    std::optional<QString> imageUrl;
    std::optional<double> salePrice;
    std::optional<bool> isTopping;

    [[nodiscard]] ToppingOfProductRequest mapToToppingOfProductRequest() const { return {id, isTopping}; }

    static constexpr auto fields()
    {
        using T = ToppingOfProductResponseList;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("name", &T::name),
            rec::field("imageUrl", &T::imageUrl),
            rec::field("salePrice", &T::salePrice),
            rec::field("isTopping", &T::isTopping),
        };
    }
};

/// The query of the toppings offered to a product: the product being edited (none for a new one)
/// and the keyword.
struct ToppingOfProductRequestList
{
    std::optional<qint64> id;
    QString keyword;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("id", &ToppingOfProductRequestList::id),
            rec::field("keyword", &ToppingOfProductRequestList::keyword),
        };
    }
};

} // namespace qorv::product
