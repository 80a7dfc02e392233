#pragma once

#include "models/processingareamodel.h"
#include "models/producttoppingmb.h"
#include "models/voucherproductmb.h"

namespace qorv {

struct OrderProductMB;

/// One line of a bill as the bill endpoints carry it. A line without a unit price is not a line:
/// its read fails.
struct ProductBE
{
    static constexpr bool strictListElements = true;

    /// Line kinds (`feature`), as on an order line.
    enum Feature : int {
        Goods = 1,
        PromotionLine = 2, ///< a promotion or gift line
        DiscountLine = 3,  ///< the carrier of the voucher discount ("SP1") or the order discount ("SPCK")
        NoteLine = 4,
    };

    std::optional<qint64> id;
    qint64 productProductUnitId = 0;
    std::optional<qint64> productId;
    QString productName;
    QString productCode;
    double quantity = 0;
    std::optional<qint64> unitId;
    std::optional<QString> unit;
    double unitPrice = 0;
    double amount = 0;        ///< quantity × unit price
    double displayAmount = 0; ///< the amount as shown, toppings included
    double discountAmount = 0;
    int discountVatRate = 0;
    double totalDiscount = 0;
    double displayTotalDiscount = 0;
    double totalPreTax = 0;
    int vatRate = 0;
    double vatAmount = 0;
    double totalAmount = 0;
    int feature = 0;
    int position = 0; ///< 1-based place in the bill
    QString imageUrl;
    bool isTopping = false;
    std::optional<qint64> parentProductId; ///< product-and-unit of the line a topping or gift belongs to
    bool haveTopping = false;
    bool inventoryTracking = false;
    double inventoryCount = 0;
    QList<ProductToppingMB> toppings;
    QList<qint64> groupIds;
    double notifiedQuantity = 0; ///< kitchen counters
    double processingQuantity = 0;
    double processedQuantity = 0;
    double canceledQuantity = 0;
    double deliveredQuantity = 0;
    std::shared_ptr<ProcessingAreaModel> processingArea; ///< may be shared with the line made from it
    /// The gift lines of the line; written as null when null, an absent key reads as none.
    std::optional<QList<VoucherProductMB>> voucherProducts = QList<VoucherProductMB>{};
    bool isDefault = false;
    std::optional<qint64> voucherId;

    /// The bill line as a cart line (billconversions.cpp).
    [[nodiscard]] std::shared_ptr<OrderProductMB> mapToOrderProductMB() const;

    static constexpr auto fields()
    {
        using P = ProductBE;
        return std::tuple{
            rec::field("id", &P::id),
            rec::field("productProductUnitId", &P::productProductUnitId),
            rec::field("productId", &P::productId),
            rec::field("productName", &P::productName),
            rec::field("productCode", &P::productCode),
            rec::field("quantity", &P::quantity),
            rec::field("unitId", &P::unitId),
            rec::field("unit", &P::unit),
            rec::field("unitPrice", &P::unitPrice).required(),
            rec::field("amount", &P::amount),
            rec::field("displayAmount", &P::displayAmount),
            rec::field("discountAmount", &P::discountAmount),
            rec::field("discountVatRate", &P::discountVatRate),
            rec::field("totalDiscount", &P::totalDiscount),
            rec::field("displayTotalDiscount", &P::displayTotalDiscount),
            rec::field("totalPreTax", &P::totalPreTax),
            rec::field("vatRate", &P::vatRate),
            rec::field("vatAmount", &P::vatAmount),
            rec::field("totalAmount", &P::totalAmount),
            rec::field("feature", &P::feature),
            rec::field("position", &P::position),
            rec::field("imageUrl", &P::imageUrl),
            rec::field("isTopping", &P::isTopping),
            rec::field("parentProductId", &P::parentProductId),
            rec::field("haveTopping", &P::haveTopping),
            rec::field("inventoryTracking", &P::inventoryTracking),
            rec::field("inventoryCount", &P::inventoryCount),
            rec::field("toppings", &P::toppings),
            rec::field("groupIds", &P::groupIds),
            rec::field("notifiedQuantity", &P::notifiedQuantity),
            rec::field("processingQuantity", &P::processingQuantity),
            rec::field("processedQuantity", &P::processedQuantity),
            rec::field("canceledQuantity", &P::canceledQuantity),
            rec::field("deliveredQuantity", &P::deliveredQuantity),
            rec::field("processingArea", &P::processingArea),
            rec::field("voucherProducts", &P::voucherProducts, rec::emptyValue),
            rec::field("isDefault", &P::isDefault),
            rec::field("voucherId", &P::voucherId),
        };
    }
};

} // namespace qorv
