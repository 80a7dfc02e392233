/*
 * Translates bills, lines, toppings and payments between the back-end's form and the offline
 * records, in both directions, and makes the short response form of an offline bill. The bill
 * mappers call the line and payment mappers, and the line mappers call the topping mappers, so one
 * call converts a whole bill. The functions build new objects and leave their input alone. The two
 * forms differ in what may be absent, so most of the care goes into turning none into a default
 * and back.
 */
#include "offlinemappers.h"

#include "offlinelog.h"

#include "platform/record/recordio.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace qorv {

namespace {
// Case matters: MM is the month, mm the minutes, and HH the 24-hour clock. A bill date of
// "2024-03-05 14:07:09" fits; "2024-03-05" alone does not.
const QString kBillDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The back-end form marks a missing time with an invalid QDateTime, the offline form with none.
// This goes from the first to the second; value_or(QDateTime()) in the mappers below goes back.
std::optional<QDateTime> validOrNone(const QDateTime &time)
{
    return time.isValid() ? std::optional<QDateTime>(time) : std::nullopt;
}
} // namespace

// A topping becomes an ordinary line record. It gets no id, no bill id and no toppings of its own,
// so those keep the record's defaults.
OrderProductOffline mapToOrderProductOffline(const ProductToppingMB &topping)
{
    OrderProductOffline o;
    o.productProductUnitId = topping.productProductUnitId;
    o.productId = topping.productId;
    o.productName = topping.productName;
    o.productCode = topping.productCode;
    o.quantity = topping.quantity;
    o.unitId = topping.unitId;
    o.unit = topping.unit.value_or(QString());
    o.unitPrice = topping.unitPrice;
    o.amount = topping.amount;
    o.discountAmount = topping.discountAmount;
    o.totalPreTax = topping.totalPreTax;
    o.vatRate = topping.vatRate;
    o.vatAmount = topping.vatAmount;
    o.totalAmount = topping.totalAmount;
    o.feature = topping.feature;
    o.position = topping.position;
    o.imageUrl = topping.imageUrl;
    o.isTopping = topping.isTopping;
    o.parentProductId = topping.parentProductId;
    return o;
}

OrderProductOffline mapToOrderProductOffline(const ProductBE &line)
{
    OrderProductOffline o;
    // A line without an id gets 0, which stands for "not stored yet".
    o.id = line.id.value_or(0);
    o.productProductUnitId = line.productProductUnitId;
    o.productId = line.productId;
    o.productName = line.productName;
    o.productCode = line.productCode;
    o.quantity = line.quantity;
    o.unitId = line.unitId;
    o.unit = line.unit.value_or(QString());
    o.unitPrice = line.unitPrice;
    o.amount = line.amount;
    o.discountAmount = line.discountAmount;
    o.totalPreTax = line.totalPreTax;
    o.vatRate = line.vatRate;
    o.vatAmount = line.vatAmount;
    o.totalAmount = line.totalAmount;
    o.feature = line.feature;
    o.position = line.position;
    o.imageUrl = line.imageUrl;
    o.isTopping = line.isTopping;
    o.parentProductId = line.parentProductId;
    o.haveTopping = line.haveTopping;
    // Built apart and then moved in, so the record's topping list is set even for a line without
    // toppings: it is then an empty list, not a missing one.
    QList<std::shared_ptr<OrderProductOffline>> toppings;
    toppings.reserve(line.toppings.size());
    for (const ProductToppingMB &t : line.toppings)
        toppings.append(std::make_shared<OrderProductOffline>(mapToOrderProductOffline(t)));
    o.toppings = std::move(toppings);
    return o;
}

// The total comes from the caller, as the bill's total is not read from the payment. The payment's
// bill id is not set here either; it is filled in when the bill is saved.
PaymentOffline mapToPaymentOffline(const PaymentBE &payment, double totalBill)
{
    PaymentOffline o;
    o.id = payment.id;
    o.paymentMethod = payment.paymentMethod;
    o.totalBill = totalBill;
    o.amount = payment.amount;
    o.cardAmount = payment.cardAmount;
    o.refund = payment.refund;
    o.debtType = payment.debtType;
    o.debt = payment.debt;
    o.createTime = validOrNone(payment.createTime);
    o.updateTime = validOrNone(payment.updateTime);
    return o;
}

// Builds a self-contained record: payment, lines and toppings are new objects owned by the result,
// so later changes to the source bill do not reach it.
OrderModelOffline mapToOrderModelOffline(const OrderModelBE &bill)
{
    OrderModelOffline o;
    o.id = bill.id;
    o.comId = bill.comId;
    o.areaUnitId = bill.areaUnitId;
    o.reservationId = bill.reservationId;
    o.code = bill.code;
    o.code2 = bill.code2;
    o.customerId = bill.customerId;
    o.customerName = bill.customerName;
    o.taxAuthorityCode = bill.taxAuthorityCode;
    // A bill without a date gets an empty text, which mapToOrderResponseBE() later turns into an
    // invalid time.
    o.billDate = bill.billDate.value_or(QString());
    o.deliveryType = bill.deliveryType;
    o.quantity = bill.quantity;
    o.amount = bill.amount;
    o.discountAmount = bill.discountAmount;
    o.totalPreTax = bill.totalPreTax;
    o.vatRate = bill.vatRate;
    o.vatAmount = bill.vatAmount;
    o.totalAmount = bill.totalAmount;
    o.status = bill.status;
    o.typeInv = bill.typeInv;
    // Set for every bill, whatever it was before: a bill that passes through here is one the
    // back-end has yet to receive.
    o.active = OrderResponse::WaitingForSync;
    o.createTime = validOrNone(bill.createTime);
    o.errorMessage = bill.errorMessage;
    o.areaName = bill.areaName;
    o.areaUnitName = bill.areaUnitName;
    // extraFlag is where the reprint mark lives offline; mapToOrderModelBE() reads it back into
    // isReprint, so the two lines must change together.
    o.extraFlag = bill.isReprint;
    o.discountVatAmount = bill.discountVatAmount;
    // Without a rate the record keeps its own initial value instead of being overwritten.
    if (bill.discountVatRate)
        o.discountVatRate = *bill.discountVatRate;
    o.haveDiscountVat = bill.haveDiscountVat;
    // The payment records the bill's total beside its own amount: for a bill of 150000 totalBill
    // is 150000, whatever amount holds.
    if (bill.payment)
        o.payment = std::make_shared<PaymentOffline>(mapToPaymentOffline(*bill.payment, bill.totalAmount));
    o.products.reserve(bill.products.size());
    for (const ProductBE &line : bill.products)
        o.products.append(std::make_shared<OrderProductOffline>(mapToOrderProductOffline(line)));
    o.description = bill.description;
    o.buyerName = bill.buyerName;
    // Vouchers are kept as one JSON text. With none the text stays empty, which the way back takes
    // as "nothing to read".
    if (!bill.vouchers.isEmpty())
        o.vouchers = rec::listToJsonText(bill.vouchers);
    return o;
}

// The offline record's totalBill and bill id have no place in the result; the bill around the
// payment carries the total.
PaymentBE mapToOrderPaymentBE(const PaymentOffline &payment)
{
    PaymentBE p;
    p.createTime = payment.createTime.value_or(QDateTime());
    p.updateTime = payment.updateTime.value_or(QDateTime());
    p.id = payment.id;
    p.paymentMethod = payment.paymentMethod;
    p.amount = payment.amount;
    p.cardAmount = payment.cardAmount;
    p.refund = payment.refund;
    // The explicit int() here and in the mappers below converts to the narrower type of the
    // back-end form, so the stored value has to fit an int.
    p.debtType = int(payment.debtType);
    p.debt = payment.debt;
    return p;
}

// Goes one level deep: toppings that hang on a topping are not carried over.
ProductToppingMB mapToProductToppingMB(const OrderProductOffline &topping)
{
    ProductToppingMB t;
    // The offline record may lack the unit id; 0 then stands for none, so code using the result
    // cannot tell a missing id from a stored 0.
    t.productProductUnitId = topping.productProductUnitId.value_or(0);
    t.productId = topping.productId;
    t.productName = topping.productName;
    t.productCode = topping.productCode;
    t.quantity = topping.quantity;
    t.unitId = topping.unitId;
    t.unit = topping.unit;
    t.unitPrice = topping.unitPrice;
    t.amount = topping.amount;
    t.discountAmount = topping.discountAmount;
    t.totalPreTax = topping.totalPreTax;
    t.vatRate = int(topping.vatRate);
    t.vatAmount = topping.vatAmount;
    t.totalAmount = topping.totalAmount;
    t.feature = int(topping.feature);
    t.position = int(topping.position);
    t.isTopping = topping.isTopping;
    t.parentProductId = topping.parentProductId;
    t.imageUrl = topping.imageUrl.value_or(QString());
    return t;
}

ProductBE mapToOrderProductBE(const OrderProductOffline &line)
{
    ProductBE p;
    p.productProductUnitId = line.productProductUnitId.value_or(0);
    p.productName = line.productName;
    p.productCode = line.productCode;
    p.quantity = line.quantity;
    p.unitId = line.unitId;
    p.unit = line.unit;
    p.unitPrice = line.unitPrice.value_or(0);
    p.amount = line.amount;
    p.discountAmount = line.discountAmount;
    p.totalPreTax = line.totalPreTax;
    p.vatRate = int(line.vatRate);
    p.vatAmount = line.vatAmount;
    p.totalAmount = line.totalAmount;
    p.feature = int(line.feature);
    p.position = int(line.position);
    p.imageUrl = line.imageUrl.value_or(QString());
    p.isTopping = line.isTopping;
    p.parentProductId = line.parentProductId;
    p.haveTopping = line.haveTopping;
    // The list may be missing as a whole and may hold null pointers. Both are passed over, so the
    // result can have fewer toppings than the list has entries.
    if (line.toppings) {
        for (const auto &t : *line.toppings) {
            if (t)
                p.toppings.append(mapToProductToppingMB(*t));
        }
    }
    return p;
}

OrderModelBE mapToOrderModelBE(const OrderModelOffline &bill)
{
    OrderModelBE b;
    b.id = bill.id;
    b.code = bill.code;
    b.code2 = bill.code2;
    b.comId = bill.comId;
    b.status = int(bill.status);
    b.customerId = bill.customerId;
    b.customerName = bill.customerName;
    b.deliveryType = int(bill.deliveryType);
    b.quantity = bill.quantity;
    b.amount = bill.amount;
    b.discountAmount = bill.discountAmount;
    b.totalPreTax = bill.totalPreTax;
    b.vatRate = int(bill.vatRate);
    b.vatAmount = bill.vatAmount;
    b.totalAmount = bill.totalAmount;
    b.areaUnitId = bill.areaUnitId;
    b.taxAuthorityCode = bill.taxAuthorityCode;
    b.reservationId = bill.reservationId;
    b.typeInv = int(bill.typeInv);
    b.billDate = bill.billDate;
    b.discountVatAmount = bill.discountVatAmount;
    b.haveDiscountVat = bill.haveDiscountVat;
    // A missing rate becomes 0, so haveDiscountVat, not the rate, tells whether the discount
    // applies.
    b.discountVatRate = int(bill.discountVatRate.value_or(0));
    if (bill.payment)
        b.payment = mapToOrderPaymentBE(*bill.payment);
    b.products.reserve(bill.products.size());
    // Null lines are skipped: three entries with one null give two products, so positions in the
    // two lists need not match.
    for (const auto &line : bill.products) {
        if (line)
            b.products.append(mapToOrderProductBE(*line));
    }
    // A record that never had the flag counts as not reprinted.
    b.isReprint = bill.extraFlag.value_or(false);
    b.errorMessage = bill.errorMessage;
    b.description = bill.description;
    b.buyerName = bill.buyerName;
    // Vouchers that do not read are logged and left out, and the rest of the bill is still mapped:
    // a damaged voucher text does not cost the sale.
    if (!bill.vouchers.isEmpty()) {
        QString error;
        if (const auto vouchers = rec::listFromJson<Voucher>(QJsonDocument::fromJson(bill.vouchers).array(), &error))
            b.vouchers = *vouchers;
        else
            qCWarning(lcOffline) << "the vouchers of offline bill" << bill.code2 << "do not read:" << error;
    }
    return b;
}

// Carries only the head of the bill, without lines or payment. The id becomes 0 for a bill not
// stored yet, and a missing creation time becomes an invalid one, so check isValid() before
// showing either time.
OrderResponse mapToOrderResponseBE(const OrderModelOffline &bill)
{
    OrderResponse r;
    r.id = bill.id.value_or(0);
    r.code = bill.code;
    r.code2 = bill.code2;
    r.totalAmount = bill.totalAmount;
    r.customerId = bill.customerId;
    r.customerName = bill.customerName;
    r.status = int(bill.status);
    r.createTime = bill.createTime.value_or(QDateTime());
    r.active = int(bill.active);
    r.billDate = QDateTime::fromString(bill.billDate, kBillDateFormat); // invalid when it does not parse
    return r;
}

} // namespace qorv
