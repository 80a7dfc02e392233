#pragma once

#include "platform/record/record.h"

namespace qorv {

struct OrderProductMB;

/// One topping on an order line; its JSON is shared with the back end's bill lines. Quantity and
/// money are for one unit of the line.
struct ProductToppingMB
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> id; ///< absent until the back end assigns one
    qint64 productProductUnitId = 0;
    std::optional<qint64> productId;
    QString productName;
    QString productCode;
    double quantity = 0;
    double displayQuantity = 0; ///< shown and counted in place of quantity when not 0
    std::optional<qint64> unitId;
    std::optional<QString> unit;
    std::optional<double> unitPrice; ///< no fallback to a sale price, unlike a line
    double amount = 0;
    double discountAmount = 0;
    double totalPreTax = 0;
    int vatRate = 0;
    int discountVatRate = 0;
    double totalDiscount = 0; ///< tax-reduction money, negative; 0 without reduction
    double vatAmount = 0;
    double totalAmount = 0;
    int feature = 0;
    int position = 0;
    QString imageUrl;
    bool isTopping = false;
    std::optional<qint64> parentProductId;
    bool inventoryTracking = false;
    double inventoryCount = 0;

    /// The quantity that money and tickets use: displayQuantity when it is not 0.
    [[nodiscard]] double quantityInUse() const { return displayQuantity != 0 ? displayQuantity : quantity; }

    /// The topping as a picked line of its own (both prices the topping's unit price).
    [[nodiscard]] std::shared_ptr<OrderProductMB> mapToOrderProductMB() const;

    static constexpr auto fields()
    {
        using T = ProductToppingMB;
        return std::tuple{
            rec::field("id", &T::id),
            rec::field("productProductUnitId", &T::productProductUnitId),
            rec::field("productId", &T::productId),
            rec::field("productName", &T::productName),
            rec::field("productCode", &T::productCode),
            rec::field("quantity", &T::quantity),
            rec::field("displayQuantity", &T::displayQuantity),
            rec::field("unitId", &T::unitId),
            rec::field("unit", &T::unit),
            rec::field("unitPrice", &T::unitPrice),
            rec::field("amount", &T::amount),
            rec::field("discountAmount", &T::discountAmount),
            rec::field("totalPreTax", &T::totalPreTax),
            rec::field("vatRate", &T::vatRate),
            rec::field("discountVatRate", &T::discountVatRate),
            rec::field("totalDiscount", &T::totalDiscount),
            rec::field("vatAmount", &T::vatAmount),
            rec::field("totalAmount", &T::totalAmount),
            rec::field("feature", &T::feature),
            rec::field("position", &T::position),
            rec::field("imageUrl", &T::imageUrl),
            rec::field("isTopping", &T::isTopping),
            rec::field("parentProductId", &T::parentProductId),
            rec::field("inventoryTracking", &T::inventoryTracking),
            rec::field("inventoryCount", &T::inventoryCount),
        };
    }
};

} // namespace qorv
