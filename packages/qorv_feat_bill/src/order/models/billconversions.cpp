/*
 * Converts bills, lines and payments between the back-end records and the cart's models, and
 * writes the JSON body of a return. A bill is converted by copying its header, converting each
 * line with its gifts, and then subtracting returned quantities from the new lines. The opposite
 * direction rebuilds request lines and payments field by field. The return body is written in two
 * passes: the first fixes the order and number of each line, the second writes the bill's fields
 * in that same order.
 */
#include "billconversions.h"

#include "platform/record/recordio.h"

#include <string_view>

namespace qorv {

namespace {

const QString kVoucherLineCode = QStringLiteral("SP1");
const QString kOrderDiscountLineCode = QStringLiteral("SPCK");

// The first match wins, and null means no such line. The pointer refers into the list, so it holds
// only while the list is neither changed nor destroyed.
const ProductBE *firstLineWithCode(const QList<ProductBE> &lines, const QString &code)
{
    for (const auto &line : lines) {
        if (line.productCode == code)
            return &line;
    }
    return nullptr;
}

/// The quantity returned of a product-and-unit: every return of it counts, not only the first.
/// `parent` none: returns of a line itself; otherwise returns of toppings or gifts of that line.
double returnedQuantity(const QList<ProductReturn> &returns, qint64 productProductUnitId, std::optional<qint64> parent)
{
    double sum = 0;
    for (const auto &r : returns) {
        // An absent parent equals only an absent parent, so returns of the line itself and returns
        // below it never mix. Two returns of unit 7 without a parent, of 1 and 2, add up to 3 for
        // the line; a third one with a parent is left out.
        if (r.productProductUnitId == productProductUnitId && r.parentProductId == parent)
            sum += r.quantity;
    }
    return sum;
}

} // namespace

// Builds a fresh line on each call, so later changes to its quantity do not reach the bill record.
// Most fields are copied under the same name; the ones that differ are the sale price, taken from
// the unit price, and the maximum total, taken from the displayed amount. mapToOrderProductRequest
// reverses both, so the pairs must change together.
std::shared_ptr<OrderProductMB> ProductBE::mapToOrderProductMB() const
{
    auto line = std::make_shared<OrderProductMB>();
    line->id = id;
    line->productProductUnitId = productProductUnitId;
    line->productId = productId;
    line->productName = productName;
    line->productCode = productCode;
    line->unit = unit;
    line->unitId = unitId;
    line->vatRate = vatRate;
    line->imageUrl = imageUrl;
    line->discountVatRate = discountVatRate;
    line->totalDiscount = totalDiscount;
    line->displayTotalDiscount = displayTotalDiscount;
    line->notifiedQuantity = notifiedQuantity;
    line->processingQuantity = processingQuantity;
    line->processedQuantity = processedQuantity;
    line->canceledQuantity = canceledQuantity;
    line->deliveredQuantity = deliveredQuantity;
    line->inventoryCount = inventoryCount;
    line->feature = feature;
    line->inventoryTracking = inventoryTracking;
    line->processingArea = processingArea; // shared, as the gift lines share theirs
    line->isDefault = isDefault;
    line->voucherId = voucherId;
    line->position = position;
    line->haveTopping = haveTopping;
    line->toppings = toppings;
    line->salePrice = unitPrice; // the cart line's own unit price stays unset
    line->quantity = quantity;
    // Keeps the billed quantity. mapToOrderModelMB later lowers only the current one: a line of 5
    // with 2 returned ends with quantity 3 and original quantity 5.
    line->originalQuantity = quantity;
    line->amount = amount;
    line->totalAmount = totalAmount;
    line->totalPreTax = totalPreTax;
    line->discountAmount = discountAmount;
    line->vatAmount = vatAmount;
    line->totalAmountMax = displayAmount;
    line->discountPercent = 0;
    line->isSelected = true;
    line->groups.reserve(groupIds.size());
    // The bill carries just the ids of the groups, so the other group fields keep their defaults.
    for (qint64 groupId : groupIds) {
        ProductGroups g;
        g.id = groupId;
        line->groups.append(std::move(g));
    }
    // An absent gift list leaves the cart line with an empty one.
    if (voucherProducts) {
        line->voucherProducts.reserve(voucherProducts->size());
        for (const auto &gift : *voucherProducts)
            line->voucherProducts.append(gift.mapToOrderProductMB());
    }
    return line;
}

ProductBE mapToOrderProductRequest(const OrderProductMB &line)
{
    ProductBE p;
    p.id = line.id;
    p.productProductUnitId = line.productProductUnitId;
    p.productId = line.productId;
    p.productName = line.productName;
    p.productCode = line.productCode;
    p.unitId = line.unitId;
    p.unit = line.unit;
    p.amount = line.amount;
    p.discountAmount = line.discountAmount;
    p.discountVatRate = line.discountVatRate;
    p.totalDiscount = line.totalDiscount;
    p.displayTotalDiscount = line.displayTotalDiscount;
    p.totalPreTax = line.totalPreTax;
    p.vatRate = line.vatRate;
    p.vatAmount = line.vatAmount;
    p.totalAmount = line.totalAmount;
    p.feature = line.feature;
    p.position = line.position;
    p.isTopping = line.isTopping;
    p.parentProductId = line.parentProductId;
    p.haveTopping = line.haveTopping;
    p.inventoryTracking = line.inventoryTracking;
    p.inventoryCount = line.inventoryCount;
    p.toppings = line.toppings;
    p.notifiedQuantity = line.notifiedQuantity;
    p.processingQuantity = line.processingQuantity;
    p.processedQuantity = line.processedQuantity;
    p.canceledQuantity = line.canceledQuantity;
    p.deliveredQuantity = line.deliveredQuantity;
    p.processingArea = line.processingArea;
    p.isDefault = line.isDefault;
    p.voucherId = line.voucherId;
    p.quantity = line.quantity;
    // The sale price goes out as the unit price, the reverse of mapToOrderProductMB.
    p.unitPrice = line.salePrice;
    p.displayAmount = line.totalAmountMax;
    p.imageUrl = QString(); // the back-end keeps the product's own image
    // A group without an id is sent as 0, which keeps one entry per group.
    p.groupIds.reserve(line.groups.size());
    for (const auto &g : line.groups)
        p.groupIds.append(g.id.value_or(0));
    QList<VoucherProductMB> gifts;
    gifts.reserve(line.voucherProducts.size());
    // Null gift pointers are skipped, so the request may hold fewer gifts than the line.
    for (const auto &gift : line.voucherProducts) {
        if (gift)
            gifts.append(gift->mapToVoucherProductMB());
    }
    // Assigned even when there are no gifts: the request then holds an empty list, not an absent
    // one.
    p.voucherProducts = std::move(gifts);
    return p;
}

namespace {
// One body serves both directions because the two payment types name these members alike. A field
// added to both types is carried over only once it is listed here.
template<class To, class From> To copyPayment(const From &from)
{
    To to;
    to.creator = from.creator;
    to.createTime = from.createTime;
    to.updater = from.updater;
    to.updateTime = from.updateTime;
    to.id = from.id;
    to.paymentMethod = from.paymentMethod;
    to.amount = from.amount;
    to.cardAmount = from.cardAmount;
    to.refund = from.refund;
    to.debtType = from.debtType;
    to.debt = from.debt;
    to.methodIndex = from.methodIndex;
    return to;
}
} // namespace

PaymentMB mapToPaymentMB(const PaymentBE &payment)
{
    return copyPayment<PaymentMB>(payment);
}

PaymentBE mapToOrderPaymentRequest(const PaymentMB &payment)
{
    return copyPayment<PaymentBE>(payment);
}

OrderModelMB mapToOrderModelMB(const OrderModelBE &bill)
{
    const ProductBE *voucherLine = firstLineWithCode(bill.products, kVoucherLineCode);
    const ProductBE *orderDiscountLine = firstLineWithCode(bill.products, kOrderDiscountLineCode);
    double returnedAmount = 0;
    for (const auto &r : bill.productReturns) {
        // Only returns with a positive quantity add money, whereas returnedQuantity sums the
        // quantities without that test.
        if (r.quantity > 0)
            returnedAmount += r.totalAmount;
    }

    OrderModelMB m;
    m.id = bill.id;
    m.code = bill.code;
    m.code2 = bill.code2;
    m.comId = bill.comId;
    m.areaUnitId = bill.areaUnitId;
    m.areaName = bill.areaName;
    m.areaUnitName = bill.areaUnitName;
    m.reservationId = bill.reservationId;
    m.customerId = bill.customerId;
    m.customerName = bill.customerName;
    m.taxAuthorityCode = bill.taxAuthorityCode;
    m.billDate = bill.billDate;
    m.deliveryType = bill.deliveryType;
    m.discountAmount = bill.discountAmount;
    m.totalPreTax = bill.totalPreTax;
    m.vatRate = bill.vatRate;
    m.vatAmount = bill.vatAmount;
    m.amount = bill.amount;
    m.quantity = bill.quantity;
    m.totalAmount = bill.totalAmount;
    m.status = bill.status;
    m.haveDiscountVat = bill.haveDiscountVat;
    m.discountVatRate = bill.discountVatRate;
    m.discountVatAmount = bill.discountVatAmount;
    m.typeInv = bill.typeInv;
    m.vouchers = bill.vouchers;
    // An absent invoice status becomes 0, so the cart model cannot tell the two apart.
    m.statusInvoice = bill.statusInvoice.value_or(0);
    if (bill.payment)
        m.payment = mapToPaymentMB(*bill.payment);
    m.products.reserve(bill.products.size());
    for (const auto &p : bill.products)
        m.products.append(p.mapToOrderProductMB());
    // These three values come from the two specially coded lines and stay unset when the bill has
    // no such line. The lines themselves also remain among the products.
    m.vatRateVoucher = voucherLine ? std::optional<int>(voucherLine->vatRate) : std::nullopt;
    m.discountAmountOrder = orderDiscountLine ? std::optional<double>(orderDiscountLine->totalPreTax) : std::nullopt;
    m.discountVatRateOrder = orderDiscountLine ? std::optional<int>(orderDiscountLine->vatRate) : std::nullopt;
    m.returnedAmount = returnedAmount;
    m.isReprint = bill.isReprint;
    m.description = bill.description;
    m.buyerName = bill.buyerName.value_or(QString());

    // What has gone back is no longer on the bill: a line or gift returned in several goes loses
    // the sum of those returns.
    for (const auto &line : std::as_const(m.products)) {
        line->quantity -= returnedQuantity(bill.productReturns, line->productProductUnitId, std::nullopt);
        for (const auto &gift : std::as_const(line->voucherProducts)) {
            // A gift's returns are found by its own unit together with the unit of the line it
            // belongs to, so the same product returned from another line's gifts is not subtracted
            // here.
            gift->quantity
                -= returnedQuantity(bill.productReturns, gift->productProductUnitId, line->productProductUnitId);
        }
    }
    return m;
}

// Both arguments are modified by the numbering pass, so a caller that still needs the old
// positions or gift lists must copy them first.
QByteArray toReturnJson(OrderModelBE &bill, QList<ReturnLine> &extraLines)
{
    // Goods and promotions first, then the lines taken back, then the rest (notes).
    QList<ProductBE *> head;
    // Both lists hold pointers into the bill's products, so that list must not grow or shrink
    // until the body is written.
    QList<ProductBE *> tail;
    for (auto &p : bill.products)
        (p.feature == ProductBE::Goods || p.feature == ProductBE::PromotionLine ? head : tail).append(&p);
    // One counter runs through all three groups: two goods lines, one line taken back and one note
    // get 1, 2, 3 and 4, wherever the note stood in the bill.
    int position = 0;
    const auto numberBillLine = [&position](ProductBE &p) {
        p.position = ++position;
        if (p.voucherProducts)
            p.voucherProducts->clear();
    };
    for (ProductBE *p : std::as_const(head))
        numberBillLine(*p);
    for (auto &extra : extraLines) {
        std::visit(
            [&](auto &line) {
                // Only a bill line has a gift list to empty; a topping just takes the next number.
                if constexpr (std::is_same_v<std::decay_t<decltype(line)>, ProductBE>)
                    numberBillLine(line);
                else
                    line.position = ++position;
            },
            extra);
    }
    for (ProductBE *p : std::as_const(tail))
        numberBillLine(*p);

    JsonWriter w;
    w.beginObject();
    // Visits the field descriptors in their declared order, so that order is the key order of the
    // body. Each field runs in its own lambda, where a return skips to the next field instead of
    // ending the function.
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    using M = std::remove_cvref_t<decltype(bill.*(f.member))>;
                    const std::string_view key(f.key);
                    if ((f.flags & rec::ReadOnly) || key == "productReturns")
                        return;
                    // Written from the three groups rather than from the member, so the array
                    // follows the numbering and includes the extra lines.
                    if (key == "products") {
                        w.key(QLatin1String(f.key));
                        w.beginArray();
                        for (const ProductBE *p : std::as_const(head))
                            rec::Kind<ProductBE>::write(w, *p);
                        for (const auto &extra : std::as_const(extraLines))
                            std::visit([&w](const auto &line) { rec::writeRecord(w, line); }, extra);
                        for (const ProductBE *p : std::as_const(tail))
                            rec::Kind<ProductBE>::write(w, *p);
                        w.endArray();
                        return;
                    }
                    w.key(key == "id" ? QLatin1String("billId") : QLatin1String(f.key));
                    rec::Kind<M>::write(w, bill.*(f.member));
                }(),
                ...);
        },
        OrderModelBE::fields());
    w.endObject();
    return w.take();
}

} // namespace qorv
