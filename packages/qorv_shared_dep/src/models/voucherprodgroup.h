#pragma once

#include "orderproductmb.h"

namespace qorv {

/// A product group named by a voucher's conditions, with its products in the line shape.
struct VoucherProdGroup
{
    static constexpr bool strictListElements = true;

    qint64 id = 0;
    QString name;
    QList<std::shared_ptr<OrderProductMB>> products;

    static constexpr auto fields()
    {
        return std::tuple{
            rec::field("id", &VoucherProdGroup::id),
            rec::field("name", &VoucherProdGroup::name),
            rec::field("products", &VoucherProdGroup::products),
        };
    }
};

} // namespace qorv
