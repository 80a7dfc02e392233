/*
 * Holds one gift or promotion product in the shape of the bill JSON and computes no money itself.
 * OrderProductMB::mapToVoucherProductMB produces it from a gift line, leaving out the processing
 * area, and mapToOrderProductMB leads back to a cart line. The pairs in fields() tie the members
 * to their JSON keys.
 */
#pragma once

#include "processingareamodel.h"

namespace qorv {

// A forward declaration is enough for a returned shared_ptr; orderproductmb.h declares
// VoucherProductMB the same way, so neither header includes the other.
struct OrderProductMB;

/// A gift or promotion product of a bill line as the bill endpoints carry it: the keys of a
/// topping line plus "isPromotion", "voucherId" and "processingArea".
struct VoucherProductMB
{
    static constexpr bool strictListElements = true;

    std::optional<qint64> id;
    qint64 productProductUnitId = 0;
    std::optional<qint64> productId;
    QString productName;
    QString productCode;
    double quantity = 0;
    // Unlike ProductToppingMB, this struct has no quantityInUse(), so code reading it must choose
    // between this and quantity itself.
    double displayQuantity = 0;
    std::optional<qint64> unitId;
    std::optional<QString> unit;
    std::optional<double> unitPrice;
    double amount = 0;
    double discountAmount = 0;
    double totalPreTax = 0;
    // Starts at 0, whereas an OrderProductMB starts at -1, not subject to VAT.
    int vatRate = 0;
    int discountVatRate = 0;
    double totalDiscount = 0;
    double vatAmount = 0;
    double totalAmount = 0;
    // The initial 0 is none of the OrderProductMB::Feature kinds, which run from 1 to 4.
    int feature = 0;
    int position = 0;
    QString imageUrl;
    bool isTopping = false;
    bool isPromotion = false;
    std::optional<qint64> parentProductId;
    bool inventoryTracking = false;
    double inventoryCount = 0;
    std::optional<qint64> voucherId;
    std::shared_ptr<ProcessingAreaModel> processingArea; ///< shared with the line made from it

    /// The voucher product as a picked gift line of the cart.
    [[nodiscard]] std::shared_ptr<OrderProductMB> mapToOrderProductMB() const;

    static constexpr auto fields()
    {
        using T = VoucherProductMB;
        // A new member also needs an entry here, or it stays out of the JSON and is lost in a JSON
        // copy.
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
            rec::field("isPromotion", &T::isPromotion),
            rec::field("parentProductId", &T::parentProductId),
            rec::field("inventoryTracking", &T::inventoryTracking),
            rec::field("inventoryCount", &T::inventoryCount),
            rec::field("voucherId", &T::voucherId),
            rec::field("processingArea", &T::processingArea),
        };
    }
};

} // namespace qorv
