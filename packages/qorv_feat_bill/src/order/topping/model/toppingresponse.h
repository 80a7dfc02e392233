#pragma once

#include "models/orderproductmb.h"

namespace qorv {

/// One topping group of a product, as the back-end lists them for the topping picker: its
/// toppings are pickable lines of their own.
struct ToppingResponse
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    QString name;
    bool isGroupTopping = false;
    bool requiredOptional = false; ///< a topping of this group must be picked
    QList<std::shared_ptr<OrderProductMB>> products;

    static constexpr auto fields()
    {
        using T = ToppingResponse;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("name", &T::name),
            rec::field("isGroupTopping", &T::isGroupTopping),
            rec::field("requiredOptional", &T::requiredOptional),
            rec::field("products", &T::products),
        };
    }
};

} // namespace qorv
