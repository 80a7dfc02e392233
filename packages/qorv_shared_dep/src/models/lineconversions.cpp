// The conversions between an order line and its companion records, and the kitchen quantity map.
// Each conversion makes a new record and leaves its source unchanged.

#include "listorderproductmb.h"
#include "orderproductmb.h"
#include "producttoppingmb.h"
#include "voucherproductmb.h"

namespace qorv {

ProductToppingMB OrderProductMB::mapToProductToppingMB() const
{
    ProductToppingMB t;
    t.productProductUnitId = productProductUnitId;
    t.productId = productId;
    t.productName = productName;
    t.productCode = productCode;
    t.unitId = unitId;
    t.unit = unit;
    t.quantity = quantity;
    t.displayQuantity = 0;
    t.unitPrice = salePrice; // the picked product's sale price, not its line price
    t.amount = amount;
    t.discountAmount = discountAmount;
    t.totalPreTax = totalPreTax;
    t.vatRate = vatRate;
    t.discountVatRate = discountVatRate;
    t.totalDiscount = totalDiscount;
    t.vatAmount = vatAmount;
    t.totalAmount = totalAmount;
    t.feature = feature;
    t.position = position;
    t.imageUrl = imageUrl;
    t.isTopping = isTopping;
    t.parentProductId = parentProductId;
    t.inventoryCount = inventoryCount;
    t.inventoryTracking = inventoryTracking;
    return t;
}

VoucherProductMB OrderProductMB::mapToVoucherProductMB() const
{
    VoucherProductMB v;
    v.id = id;
    v.productProductUnitId = productProductUnitId;
    v.productId = productId;
    v.productName = productName;
    v.productCode = productCode;
    v.unitId = unitId;
    v.unit = unit;
    v.quantity = quantity;
    v.displayQuantity = 0;
    v.unitPrice = salePrice;
    v.amount = amount;
    v.discountAmount = discountAmount;
    v.totalPreTax = totalPreTax;
    v.vatRate = vatRate;
    v.discountVatRate = discountVatRate;
    v.totalDiscount = totalDiscount;
    v.vatAmount = vatAmount;
    v.totalAmount = totalAmount;
    v.feature = feature;
    v.position = position;
    v.imageUrl = imageUrl;
    v.isPromotion = isPromotion;
    v.parentProductId = parentProductId;
    v.inventoryCount = inventoryCount;
    v.inventoryTracking = inventoryTracking;
    v.voucherId = voucherId;
    v.isTopping = false;
    v.processingArea = nullptr; // the bill request carries no processing area for gifts
    return v;
}

std::shared_ptr<OrderProductMB> ProductToppingMB::mapToOrderProductMB() const
{
    auto line = std::make_shared<OrderProductMB>();
    line->id = id;
    line->productProductUnitId = productProductUnitId;
    line->productId = productId;
    line->productName = productName;
    line->productCode = productCode;
    line->unitId = unitId;
    line->unit = unit;
    line->unitPrice = unitPrice;
    line->salePrice = unitPrice.value_or(0);
    line->vatRate = vatRate;
    line->discountVatRate = discountVatRate;
    line->totalDiscount = totalDiscount;
    line->feature = feature;
    line->imageUrl = imageUrl;
    line->inventoryCount = inventoryCount;
    line->inventoryTracking = inventoryTracking;
    line->amount = amount;
    line->discountAmount = discountAmount;
    line->totalPreTax = totalPreTax;
    line->vatAmount = vatAmount;
    line->totalAmount = totalAmount;
    line->position = position;
    line->isTopping = isTopping;
    line->parentProductId = parentProductId;
    line->quantity = quantity; // the stored quantity, not the one shown
    line->isSelected = true;
    return line;
}

std::shared_ptr<OrderProductMB> VoucherProductMB::mapToOrderProductMB() const
{
    auto line = std::make_shared<OrderProductMB>();
    line->id = id;
    line->productProductUnitId = productProductUnitId;
    line->productId = productId;
    line->productName = productName;
    line->productCode = productCode;
    line->unitId = unitId;
    line->unit = unit;
    line->unitPrice = unitPrice;
    line->salePrice = unitPrice.value_or(0);
    line->vatRate = vatRate;
    line->discountVatRate = discountVatRate;
    line->totalDiscount = totalDiscount;
    line->feature = feature;
    line->imageUrl = imageUrl;
    line->inventoryCount = inventoryCount;
    line->inventoryTracking = inventoryTracking;
    line->voucherId = voucherId;
    line->processingArea = processingArea; // shared, not copied
    line->originalQuantity = quantity;
    line->amount = amount;
    line->discountAmount = discountAmount;
    line->totalPreTax = totalPreTax;
    line->vatAmount = vatAmount;
    line->totalAmount = totalAmount;
    line->position = position;
    line->isPromotion = isPromotion;
    line->isTopping = isTopping;
    line->parentProductId = parentProductId;
    line->quantity = quantity;
    line->isSelected = true;
    return line;
}

namespace {
void addIfKitchen(QuantityMap &map, const OrderProductMB &line)
{
    const bool counted = line.feature == OrderProductMB::Goods || line.feature == OrderProductMB::PromotionLine;
    if (counted && line.processingArea)
        map.add(line.productProductUnitId, line.quantity);
}
} // namespace

QuantityMap ListOrderProductMB::toMapQuantity(const QList<std::shared_ptr<OrderProductMB>> &lines)
{
    QuantityMap map;
    for (const auto &line : lines) {
        if (!line)
            continue;
        addIfKitchen(map, *line);
        // Gift lines count on their own, whether or not their buying line did.
        for (const auto &gift : line->voucherProducts) {
            if (gift)
                addIfKitchen(map, *gift);
        }
    }
    return map;
}

} // namespace qorv
