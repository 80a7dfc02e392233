#pragma once

#include "model/productgroup.h"

#include "models/orderproductmb.h"

namespace qorv::promotion {

/// What the promotion product picker answers: the kind shown when the user confirmed and both
/// ticked lists (the caller takes the list of that kind).
struct ProductResponse
{
    enum Kind : int {
        Groups = 0,
        Products = 1,
    };

    int productType = Groups;
    QList<OrderProductMB> products;
    QList<ProductGroup> productGroups;
};

} // namespace qorv::promotion
