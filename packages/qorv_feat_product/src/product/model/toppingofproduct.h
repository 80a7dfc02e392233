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

    std::optional<qint64> id; ///< a topping group's id, or a topping product's (isTopping true)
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

/// A topping group and a topping product are told apart by the kind as well as the id: the two
/// come from different tables and may share an id.
[[nodiscard]] inline bool sameChoice(const ToppingOfProductResponseList &a, const ToppingOfProductResponseList &b)
{
    return a.id == b.id && a.isTopping.value_or(false) == b.isTopping.value_or(false);
}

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
