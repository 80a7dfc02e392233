#pragma once

#include "platform/record/record.h"

namespace qorv {

/// One returned line of a bill: what went back, how much, and for a topping or gift the
/// product-and-unit of the line it belonged to.
struct ProductReturn
{
    static constexpr bool strictListElements = true;

    qint64 productId = 0;
    qint64 productProductUnitId = 0;
    QString productCode;
    std::optional<QString> productName;
    double quantity = 0;
    std::optional<qint64> unitId;
    std::optional<QString> unit;
    double unitPrice = 0;
    double amount = 0; ///< the back-end writes it as an integer or not; both read
    double totalAmount = 0;
    QList<qint64> voucherIds;
    std::optional<qint64> parentProductId; ///< set for a returned topping or gift

    friend bool operator==(const ProductReturn &, const ProductReturn &) = default;

    static constexpr auto fields()
    {
        using R = ProductReturn;
        return std::tuple{
            rec::field("productId", &R::productId),
            rec::field("productProductUnitId", &R::productProductUnitId),
            rec::field("productCode", &R::productCode),
            rec::field("productName", &R::productName),
            rec::field("quantity", &R::quantity),
            rec::field("unitId", &R::unitId),
            rec::field("unit", &R::unit),
            rec::field("unitPrice", &R::unitPrice),
            rec::field("amount", &R::amount),
            rec::field("totalAmount", &R::totalAmount),
            rec::field("voucherIds", &R::voucherIds),
            rec::field("parentProductId", &R::parentProductId),
        };
    }
};

} // namespace qorv
