#pragma once

#include "wirekinds.h"

#include "platform/record/record.h"

namespace qorv {
struct OrderProductMB;
}

namespace qorv::warehouse {

/// One line of a warehouse document, and one pickable product of the product picker. Its JSON is
/// the form each line of a document's "detail" takes when a document is saved: "unitId" 0 and an
/// empty "unitName" go as null, "id" is read but never written. The picture, the tracking flag
/// and the primary-unit flag come from the catalogue product and never travel.
struct ProductWarehouseModel
{
    qint64 id = 0;
    qint64 position = 0; ///< order of the line on its document
    ZeroAsNull unitId;
    double quantity = 0;
    double unitPrice = 0;
    double amount = 0; ///< unit price × quantity
    double discountAmount = 0;
    double totalAmount = 0; ///< what the line costs
    QString productName;
    QString productCode;
    EmptyAsNull unitName;
    QString lotNo;
    double inventoryCount = 0; ///< stock on hand
    qint64 productId = 0;
    qint64 productProductUnitId = 0; ///< the product unit the line is for
    bool isSelect = false;           ///< the line is chosen

    // From the catalogue only, never in the line's JSON.
    QString imageUrl;
    bool inventoryTracking = false;
    bool isPrimary = false;

    friend bool operator==(const ProductWarehouseModel &, const ProductWarehouseModel &) = default;

    /// A fresh line for a catalogue product: its names, unit, purchase price (not its sale price),
    /// stock and flags; quantity 0, every other figure 0.
    [[nodiscard]] static ProductWarehouseModel mapToProductWarehouseModel(const OrderProductMB &product);

    static constexpr auto fields()
    {
        using T = ProductWarehouseModel;
        return std::tuple{
            rec::field("productProductUnitId", &T::productProductUnitId),
            rec::field("position", &T::position),
            rec::field("quantity", &T::quantity),
            rec::field("unitId", &T::unitId),
            rec::field("unitPrice", &T::unitPrice),
            rec::field("amount", &T::amount),
            rec::field("discountAmount", &T::discountAmount),
            rec::field("totalAmount", &T::totalAmount),
            rec::field("productName", &T::productName),
            rec::field("productCode", &T::productCode),
            rec::field("unitName", &T::unitName),
            rec::field("lotNo", &T::lotNo),
            rec::field("productId", &T::productId),
            rec::field("inventoryCount", &T::inventoryCount),
            rec::field("isSelect", &T::isSelect),
            rec::field("id", &T::id).readOnly(),
        };
    }
};

} // namespace qorv::warehouse
