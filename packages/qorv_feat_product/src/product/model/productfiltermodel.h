#pragma once

#include <QString>

namespace qorv::product {

/// One tab of the product management screen; it has no JSON form.
struct ProductFilterModel
{
    enum Type : int { Products = 0, ProductGroups = 1, ToppingGroups = 2 };

    QString title; ///< the display entry's name, or a translated fallback
    QString icon;  ///< the tab's picture
    int type = Products;
    int position = 0; ///< the tabs are sorted by it

    friend bool operator==(const ProductFilterModel &, const ProductFilterModel &) = default;
};

} // namespace qorv::product
