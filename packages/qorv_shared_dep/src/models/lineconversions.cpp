// The conversions between an order line and its companion records, and the kitchen quantity map.
// Each conversion makes a new record and leaves its source unchanged.

#include "listorderproductmb.h"
#include "orderproductmb.h"
#include "producttoppingmb.h"
#include "voucherproductmb.h"

namespace qorv {

namespace {
/// The fields every line record has under the same name, copied as they are.
template<class To, class From> void copySharedLineFields(To &to, const From &from)
{
    to.productProductUnitId = from.productProductUnitId;
    to.productId = from.productId;
    to.productName = from.productName;
    to.productCode = from.productCode;
    to.unitId = from.unitId;
    to.unit = from.unit;
    to.amount = from.amount;
    to.discountAmount = from.discountAmount;
    to.totalPreTax = from.totalPreTax;
    to.vatRate = from.vatRate;
    to.discountVatRate = from.discountVatRate;
    to.totalDiscount = from.totalDiscount;
    to.vatAmount = from.vatAmount;
    to.totalAmount = from.totalAmount;
    to.feature = from.feature;
    to.position = from.position;
    to.imageUrl = from.imageUrl;
    to.isTopping = from.isTopping;
    to.parentProductId = from.parentProductId;
    to.inventoryCount = from.inventoryCount;
    to.inventoryTracking = from.inventoryTracking;
}
} // namespace

ProductToppingMB OrderProductMB::mapToProductToppingMB() const
{
    ProductToppingMB t;
    copySharedLineFields(t, *this);
    t.quantity = quantity;
    t.displayQuantity = 0;
    t.unitPrice = salePrice; // the picked product's sale price, not its line price
    return t;
}

VoucherProductMB OrderProductMB::mapToVoucherProductMB() const
{
    VoucherProductMB v;
    v.id = id;
    copySharedLineFields(v, *this);
    v.quantity = quantity;
    v.displayQuantity = 0;
    v.unitPrice = salePrice;
    v.isPromotion = isPromotion;
    v.voucherId = voucherId;
    v.isTopping = false;
    v.processingArea = nullptr; // the bill request carries no processing area for gifts
    return v;
}

std::shared_ptr<OrderProductMB> ProductToppingMB::mapToOrderProductMB() const
{
    auto line = std::make_shared<OrderProductMB>();
    line->id = id;
    copySharedLineFields(*line, *this);
    line->unitPrice = unitPrice;
    line->salePrice = unitPrice.value_or(0);
    line->quantity = quantity; // the stored quantity, not the one shown
    line->isSelected = true;
    return line;
}

std::shared_ptr<OrderProductMB> VoucherProductMB::mapToOrderProductMB() const
{
    auto line = std::make_shared<OrderProductMB>();
    line->id = id;
    copySharedLineFields(*line, *this);
    line->unitPrice = unitPrice;
    line->salePrice = unitPrice.value_or(0);
    line->voucherId = voucherId;
    line->processingArea = processingArea; // shared, not copied
    line->originalQuantity = quantity;
    line->isPromotion = isPromotion;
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
