// The conversions between the bill records and the cart: a stored bill read back into the cart
// (returned quantities taken off, the carrier lines' rates and amounts), a cart line as a request
// line, the payment both ways, and the body of a return with its numbering.
#include "models/billconversions.h"

#include "platform/record/recordio.h"

#include <QTest>

#include "billrecordsfixture.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::billtest;

namespace {
// Sets only the fields the tests vary, plus a flat unit price of 10000; the rest keeps the
// record's defaults. A test that needs gifts, a VAT rate or a pre-tax total sets them on the
// result itself.
ProductBE lineOf(qint64 unit, const QString &code, int feature, double quantity = 1)
{
    ProductBE p;
    p.productProductUnitId = unit;
    p.productCode = code;
    p.feature = feature;
    p.quantity = quantity;
    p.unitPrice = 10000;
    return p;
}

// With no parent the return is of a bill line itself. With a parent it is the return of something
// under that line, and the parent is given as the line's product unit id, such as 1201. The total
// is what the mapping adds up as returned money; it stays 0 unless a row gives it.
ProductReturn returnOf(qint64 unit, double quantity, std::optional<qint64> parent = std::nullopt, double total = 0)
{
    ProductReturn r;
    r.productProductUnitId = unit;
    r.quantity = quantity;
    r.parentProductId = parent;
    r.totalAmount = total;
    return r;
}

// A gift is found again by its unit id when it is returned, so the unit and the quantity are what
// matter here. No price is set.
VoucherProductMB giftOf(qint64 unit, double quantity)
{
    VoucherProductMB g;
    g.productProductUnitId = unit;
    g.quantity = quantity;
    g.feature = ProductBE::PromotionLine;
    return g;
}

// Reads the positions in the order of the written array, not sorted, so a comparison checks the
// numbering and the order together. A line without the key reads as 0, which no correct numbering
// from 1 contains, and a body that is not JSON gives an empty list.
QList<int> positionsIn(const QByteArray &body)
{
    QList<int> out;
    const auto products = QJsonDocument::fromJson(body).object().value(QStringLiteral("products")).toArray();
    for (const auto &p : products)
        out << p.toObject().value(QStringLiteral("position")).toInt();
    return out;
}

// Paired with the positions above: the codes show which line landed in which place, which the
// numbers 1 to 5 alone would not tell.
QStringList codesIn(const QByteArray &body)
{
    QStringList out;
    const auto products = QJsonDocument::fromJson(body).object().value(QStringLiteral("products")).toArray();
    for (const auto &p : products)
        out << p.toObject().value(QStringLiteral("productCode")).toString();
    return out;
}
} // namespace

// The returns table carries a whole list of returns in one column, and a test column's type has to
// be known to Qt's meta-type system.
Q_DECLARE_METATYPE(QList<qorv::ProductReturn>)

class TestBillConversions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The bill's own values come over; the keys the cart does not hold stay behind.
    void billToCart()
    {
        // The full bill has a value in nearly every field, so a field the mapping forgets shows up
        // as a default in one of the comparisons below.
        const OrderModelBE bill = billtest::fullBill();
        const OrderModelMB m = mapToOrderModelMB(bill);
        QCOMPARE(m.id, std::optional<qint64>(9001));
        QCOMPARE(m.code, std::optional<QString>(QStringLiteral("HD000123")));
        QCOMPARE(m.code2, QStringLiteral("DH17"));
        QCOMPARE(m.comId, 101);
        QCOMPARE(m.areaUnitId, std::optional<qint64>(4));
        QCOMPARE(m.areaName, QStringLiteral("Tầng 1"));
        QCOMPARE(m.areaUnitName, QStringLiteral("Bàn 4"));
        QCOMPARE(m.reservationId, std::optional<qint64>(12));
        QCOMPARE(m.customerId, 55);
        QCOMPARE(m.customerName, QStringLiteral("Nguyễn Văn An"));
        QCOMPARE(m.taxAuthorityCode, QStringLiteral("M1-24-ABCDE-00000000123"));
        QCOMPARE(m.billDate, std::optional<QString>(QStringLiteral("2024-05-07 09:30:00")));
        QCOMPARE(m.deliveryType, 1);
        QCOMPARE(m.discountAmount, 3000.0);
        QCOMPARE(m.totalPreTax, 50000.0);
        // A negative rate is copied as it is; the mapping does not clamp it to 0 or treat it as
        // missing.
        QCOMPARE(m.vatRate, -3);
        QCOMPARE(m.vatAmount, 4000.0);
        QCOMPARE(m.amount, 58000.0);
        QCOMPARE(m.quantity, 2.0);
        QCOMPARE(m.totalAmount, 54000.5);
        QCOMPARE(m.status, 1);
        QCOMPARE(m.haveDiscountVat, std::optional<bool>(true));
        QCOMPARE(m.discountVatRate, std::optional<int>(20));
        QCOMPARE(m.discountVatAmount, std::optional<double>(848));
        QCOMPARE(m.typeInv, 2);
        QCOMPARE(m.vouchers.size(), 1);
        QCOMPARE(m.vouchers.first().code, QStringLiteral("KM88"));
        QCOMPARE(m.statusInvoice, 1);
        QVERIFY(m.payment);
        QCOMPARE(m.payment->paymentMethod, std::optional<QString>(QStringLiteral("Chuyển khoản")));
        QCOMPARE(m.payment->billId, 0); // not carried
        QCOMPARE(m.products.size(), 1);
        QVERIFY(m.isReprint);
        QCOMPARE(m.description, QStringLiteral("Ít đá"));
        QCOMPARE(m.buyerName, QStringLiteral("Anh An"));
        // Not carried: creation time, creator, line discounts.
        QVERIFY(!m.createTime.isValid());
        QCOMPARE(m.productDiscountAmount, 0.0);
        // The bill returned one of its two coffees.
        QCOMPARE(m.returnedAmount, 28196.0);
        // The return comes off the current quantity only, 2 - 1 = 1. The original quantity keeps
        // the 2 that were sold, so both figures stay readable on the cart line.
        QCOMPARE(m.products.first()->quantity, 1.0);
        QCOMPARE(m.products.first()->originalQuantity, 2.0);
    }

    // An empty bill shows what each null turns into: fields that are optional in the cart stay
    // empty, while the invoice status falls back to 0 and the buyer's name to an empty text.
    void billToCartNulls()
    {
        OrderModelBE bill;
        // Both are emptied outright, so the fallbacks checked below do not rest on the record's
        // default values.
        bill.statusInvoice = std::nullopt;
        bill.buyerName = std::nullopt;
        const OrderModelMB m = mapToOrderModelMB(bill);
        QVERIFY(!m.id);
        QCOMPARE(m.statusInvoice, 0);
        QVERIFY(!m.payment);
        QCOMPARE(m.buyerName, QString());
        QVERIFY(!m.vatRateVoucher);
        QVERIFY(!m.discountAmountOrder);
        QVERIFY(!m.discountVatRateOrder);
        QCOMPARE(m.returnedAmount, 0.0);
        QCOMPARE(m.vatRate, 0); // the bill's own rate, not the cart's "none chosen"
    }

    // The voucher line "SP1" gives the voucher's VAT rate, the order-discount line "SPCK" the
    // order discount and its rate; the first of each counts.
    void carrierLines()
    {
        // Carrier lines are recognised by their product code, and their values are copied up to
        // fields of the cart itself.
        OrderModelBE bill;
        ProductBE goods = lineOf(1, QStringLiteral("CF01"), ProductBE::Goods);
        ProductBE voucher = lineOf(2, QStringLiteral("SP1"), ProductBE::DiscountLine);
        voucher.vatRate = 8;
        ProductBE discount = lineOf(3, QStringLiteral("SPCK"), ProductBE::DiscountLine);
        discount.vatRate = 10;
        // The order discount is read from the pre-tax total. The unit price of 10000 that the
        // helper sets on each line would give another figure, so the two cannot be mixed up.
        discount.totalPreTax = 15000;
        // A second line with the same code but other values. If the last one won, the checks below
        // would see 99 and 5 instead of 15000 and 10.
        ProductBE secondDiscount = discount;
        secondDiscount.totalPreTax = 99;
        secondDiscount.vatRate = 5;
        bill.products = {goods, voucher, discount, secondDiscount};
        const OrderModelMB m = mapToOrderModelMB(bill);
        QCOMPARE(m.vatRateVoucher, std::optional<int>(8));
        QCOMPARE(m.discountAmountOrder, std::optional<double>(15000));
        QCOMPARE(m.discountVatRateOrder, std::optional<int>(10));
        // Reading the carrier lines does not take them out: all four bill lines are still in the
        // cart, so code that walks the cart's products meets them too.
        QCOMPARE(m.products.size(), 4);
    }

    // Returned quantities leave the cart: every return of a line counts (a line returned in two
    // goes loses both), a topping's or gift's return is not the line's, and only returns with a
    // quantity count in the money returned.
    void returns_data()
    {
        // The rows below stream their values in the order of these four columns: the returns, the
        // line's remaining quantity, the gift's remaining quantity, then the money.
        QTest::addColumn<QList<ProductReturn>>("returns");
        QTest::addColumn<double>("lineQuantity");
        QTest::addColumn<double>("giftQuantity");
        QTest::addColumn<double>("returnedAmount");
        // The line: unit 1201, quantity 5, with a gift of unit 1301, quantity 3.
        QTest::newRow("no return") << QList<ProductReturn>{} << 5.0 << 3.0 << 0.0;
        // 5 - 2 leaves 3 on the line; the gift is untouched because the return names no parent.
        QTest::newRow("2 of 5") << QList<ProductReturn>{returnOf(1201, 2, std::nullopt, 58000)} << 3.0 << 3.0
                                << 58000.0;
        // Both returns are taken off, 5 - 2 - 1 = 2, and their money is summed, 58000 + 29000 =
        // 87000. Stopping at the first match would leave 3.
        QTest::newRow("2 then 1") << QList<ProductReturn>{returnOf(1201, 2, std::nullopt, 58000),
            returnOf(1201, 1, std::nullopt, 29000)}
                                  << 2.0 << 3.0 << 87000.0;
        QTest::newRow("quantity 0 adds no money")
            << QList<ProductReturn>{returnOf(1201, 0, std::nullopt, 29000)} << 5.0 << 3.0 << 0.0;
        // The returned money belongs to the whole bill, not to its lines: unit 1202 matches no
        // line, so no quantity changes, yet its 10 still counts.
        QTest::newRow("another product") << QList<ProductReturn>{returnOf(1202, 2, std::nullopt, 10)} << 5.0 << 3.0
                                         << 10.0;
        // The unit is the line's own, but the parent 999 marks it as something under another
        // product. The quantity stays 5 while the 5000 is still counted as returned.
        QTest::newRow("a topping of the line is not the line")
            << QList<ProductReturn>{returnOf(1201, 1, 999, 5000)} << 5.0 << 3.0 << 5000.0;
        // A gift matches on two things, its own unit 1301 and the parent 1201 of the line that
        // carries it. Here 3 - 1 = 2, and the line keeps its 5.
        QTest::newRow("gift 1 of 3") << QList<ProductReturn>{returnOf(1301, 1, 1201)} << 5.0 << 2.0 << 0.0;
        QTest::newRow("gift 1 then 1") << QList<ProductReturn>{returnOf(1301, 1, 1201), returnOf(1301, 1, 1201)} << 5.0
                                       << 1.0 << 0.0;
        // The same gift unit under parent 7777 fails the second condition, so the 3 gifts of this
        // line stay.
        QTest::newRow("gift of another line") << QList<ProductReturn>{returnOf(1301, 1, 7777)} << 5.0 << 3.0 << 0.0;
        // Without a parent the return is read as one of a line, and no line has unit 1301, so
        // neither quantity moves.
        QTest::newRow("gift unit returned as a line")
            << QList<ProductReturn>{returnOf(1301, 1, std::nullopt)} << 5.0 << 3.0 << 0.0;
        // One bill can return both kinds: 5 - 4 = 1 on the line and 3 - 3 = 0 on the gift. A gift
        // that reaches 0 remains in the line's gift list, as the size check in the test shows.
        QTest::newRow("line and gift") << QList<ProductReturn>{returnOf(1201, 4, std::nullopt, 116000),
            returnOf(1301, 3, 1201)} << 1.0
                                       << 0.0 << 116000.0;
    }
    // Each row runs against the same one-line bill; only its list of returns differs.
    void returns()
    {
        QFETCH(QList<ProductReturn>, returns);
        QFETCH(double, lineQuantity);
        QFETCH(double, giftQuantity);
        QFETCH(double, returnedAmount);
        OrderModelBE bill;
        ProductBE line = lineOf(1201, QStringLiteral("CF01"), ProductBE::Goods, 5);
        line.voucherProducts = QList<VoucherProductMB>{giftOf(1301, 3)};
        bill.products = {line};
        bill.productReturns = returns;
        const OrderModelMB m = mapToOrderModelMB(bill);
        QCOMPARE(m.products.size(), 1);
        const auto &cartLine = *m.products.first();
        QCOMPARE(cartLine.quantity, lineQuantity);
        // The original quantities, 5 here and 3 for the gift below, must hold in each row however
        // much was returned.
        QCOMPARE(cartLine.originalQuantity, 5.0);
        QCOMPARE(cartLine.voucherProducts.size(), 1);
        QCOMPARE(cartLine.voucherProducts.first()->quantity, giftQuantity);
        QCOMPARE(cartLine.voucherProducts.first()->originalQuantity, 3.0);
        QCOMPARE(m.returnedAmount, returnedAmount);
    }

    // A bill line as a cart line.
    void lineToCart()
    {
        // Converts the line by itself, without its bill. Returns are known only to the bill, so
        // nothing is taken off here and the quantity equals the original one; taking returns off
        // is the work of the whole-bill mapping.
        const ProductBE p = billtest::coffeeLine();
        const auto line = p.mapToOrderProductMB();
        QCOMPARE(line->id, std::optional<qint64>(501));
        QCOMPARE(line->productProductUnitId, 1201);
        QCOMPARE(line->productId, std::optional<qint64>(12));
        QCOMPARE(line->productName, QStringLiteral("Cà phê sữa đá"));
        QCOMPARE(line->productCode, QStringLiteral("CF01"));
        QCOMPARE(line->unit, std::optional<QString>(QStringLiteral("ly")));
        QCOMPARE(line->unitId, std::optional<qint64>(3));
        QCOMPARE(line->vatRate, 8);
        QCOMPARE(line->imageUrl, QStringLiteral("https://img.example/cf01.png"));
        QCOMPARE(line->discountVatRate, 20);
        QCOMPARE(line->totalDiscount, -848.0);
        QCOMPARE(line->displayTotalDiscount, -848.0);
        QCOMPARE(line->notifiedQuantity, 2.0);
        QCOMPARE(line->processingQuantity, 1.0);
        QCOMPARE(line->processedQuantity, 1.0);
        QCOMPARE(line->canceledQuantity, 0.0);
        QCOMPARE(line->deliveredQuantity, 0.5);
        QCOMPARE(line->inventoryCount, 40.5);
        QCOMPARE(line->feature, 1);
        QVERIFY(line->inventoryTracking);
        QCOMPARE(line->processingArea, p.processingArea);
        QVERIFY(!line->isDefault);
        QCOMPARE(line->voucherId, std::optional<qint64>(88));
        QCOMPARE(line->position, 1);
        QVERIFY(line->haveTopping);
        QCOMPARE(line->toppings.size(), 1);
        QCOMPARE(line->toppings.first().productName, QStringLiteral("Trân châu đen"));
        // The bill's unit price becomes the cart line's sale price, and the cart line's own unit
        // price is left empty. The request mapping reads the sale price back, so the two
        // conversions depend on this pairing.
        QCOMPARE(line->salePrice, 29000.0);
        QVERIFY(!line->unitPrice);
        QCOMPARE(line->quantity, 2.0);
        QCOMPARE(line->originalQuantity, 2.0);
        // The amounts are copied, and they fit together: 29000 x 2 = 58000, less the discount of
        // 5000 is 53000 before tax, 8% VAT on that is 4240, and 20% of the VAT is the 848 taken
        // off, so 53000 + 4240 - 848 = 56392.
        QCOMPARE(line->amount, 58000.0);
        QCOMPARE(line->totalAmount, 56392.0);
        QCOMPARE(line->totalPreTax, 53000.0);
        QCOMPARE(line->discountAmount, 5000.0);
        QCOMPARE(line->vatAmount, 4240.0);
        // This comes from the bill line's display amount, 68000, and goes back into that key when
        // the line is sent.
        QCOMPARE(line->totalAmountMax, 68000.0);
        QCOMPARE(line->discountPercent, std::optional<int>(0));
        QVERIFY(line->isSelected);
        // The bill stores group ids only, here 7 and 9. Each becomes a group with that id and
        // nothing else, so the name is empty and the company id 0.
        QCOMPARE(line->groups.size(), 2);
        QCOMPARE(line->groups[1].id, std::optional<qint64>(9));
        QCOMPARE(line->groups[1].comId, 0);
        QVERIFY(line->groups[1].name.isEmpty());
        QCOMPARE(line->voucherProducts.size(), 1);
        QCOMPARE(line->voucherProducts.first()->productName, QStringLiteral("Bánh quy"));
        QVERIFY(line->voucherProducts.first()->isPromotion);
        // Not carried.
        QVERIFY(!line->parentProductId);
        QVERIFY(!line->isTopping);
    }

    // A null gift list becomes an empty one, so readers of the cart need no null check. The
    // topping mark and the parent id are dropped even when the bill line has them set.
    void lineToCartWithoutGifts()
    {
        ProductBE p = lineOf(1, QStringLiteral("X"), ProductBE::Goods);
        p.isTopping = true;
        p.parentProductId = 5;
        p.voucherProducts.reset();
        const auto line = p.mapToOrderProductMB();
        QVERIFY(line->voucherProducts.isEmpty());
        QVERIFY(!line->isTopping);
        QVERIFY(!line->parentProductId);
    }

    // A cart line as a request line, whole text compared: the current quantity, the sale price
    // as unit price, the shown amount, no image, a group without id as 0, the gifts.
    void cartLineToRequest()
    {
        // Starts from a converted bill line and then changes it, so each change below has to show
        // in the request while the untouched values have to come back as the bill had them.
        const auto line = billtest::coffeeLine().mapToOrderProductMB();
        line->quantity = 3;
        line->salePrice = 30000;
        line->unitPrice = 1; // not what is sent
        line->totalAmountMax = 99000;
        line->isTopping = true;
        line->parentProductId = 1100;
        // A group without an id is not skipped: it is sent as 0, which keeps the list as long as
        // the cart's, {7, 9, 0}.
        line->groups.append(ProductGroups{});
        ProductBE p = mapToOrderProductRequest(*line);
        QCOMPARE(p.quantity, 3.0);
        QCOMPARE(p.unitPrice, 30000.0);
        QCOMPARE(p.displayAmount, 99000.0);
        QCOMPARE(p.imageUrl, QString());
        QCOMPARE(p.groupIds, (QList<qint64>{7, 9, 0}));
        QCOMPARE(p.processingArea, line->processingArea);
        // The expected text is the bill line's own text with each known difference replaced. A
        // pattern that no longer matches changes nothing, so a renamed or moved key surfaces as a
        // mismatch in the final comparison.
        QByteArray expected = billtest::coffeeLineText();
        // The key that follows is part of the pattern, because gifts and toppings have quantities
        // too and the plain pair could match theirs as well.
        expected.replace(J("'quantity':2.0,'unitId'"), J("'quantity':3.0,'unitId'"));
        expected.replace(J("'unitPrice':29000.0"), J("'unitPrice':30000.0"));
        expected.replace(J("'displayAmount':68000.0"), J("'displayAmount':99000.0"));
        expected.replace(J("'imageUrl':'https://img.example/cf01.png'"), J("'imageUrl':''"));
        // Here the topping mark and the parent id do travel, unlike on the way from the bill to
        // the cart, where both are dropped.
        expected.replace(J("'isTopping':false,'parentProductId':null,'haveTopping'"),
            J("'isTopping':true,'parentProductId':1100,'haveTopping'"));
        expected.replace(J("'groupIds':[7,9]"), J("'groupIds':[7,9,0]"));
        // The gift comes back as a voucher product priced at its sale price.
        expected.replace(
            J("'unit':null,'unitPrice':null,'amount':0.0,"), J("'unit':null,'unitPrice':0.0,'amount':0.0,"));
        // Comparing the whole text also fixes the order of the keys and the way numbers are
        // written, which the field checks above cannot see.
        QCOMPARE(rec::toJsonText(p), expected);
    }

    // An empty gift list is written as [] and not as null. A bill line that had null therefore
    // comes back as [] after a trip through the cart.
    void cartLineWithoutGiftsToRequest()
    {
        OrderProductMB line;
        const ProductBE p = mapToOrderProductRequest(line);
        QVERIFY(p.voucherProducts);
        QVERIFY(p.voucherProducts->isEmpty());
        QVERIFY(rec::toJsonText(p).contains(J("'voucherProducts':[]")));
    }

    // The payment both ways: every keyed value and the chosen method; the bill id stays behind.
    void payments()
    {
        // Each field gets a value of its own, so two fields swapped in the mapping would change
        // the text compared below.
        PaymentBE be;
        be.creator = 7;
        be.createTime = QDateTime(QDate(2024, 5, 7), QTime(9, 31), Qt::UTC);
        be.updater = 8;
        be.updateTime = QDateTime(QDate(2024, 5, 7), QTime(9, 45), Qt::UTC);
        be.id = 31;
        be.billId = 9001;
        be.paymentMethod = QStringLiteral("Tiền mặt");
        be.amount = 100000;
        be.cardAmount = 20000;
        be.refund = 6000;
        be.debtType = 1;
        be.debt = 500;
        be.methodIndex = 1;
        be.isDebt = true;
        const PaymentMB mb = mapToPaymentMB(be);
        QCOMPARE(mb.billId, 0);
        QCOMPARE(mb.methodIndex, 1);
        // Apart from the bill id, both payment records have to write the same text, keys and order
        // included. One expected text therefore serves for the cart's payment and for the one sent
        // back.
        QByteArray withoutBill = rec::toJsonText(be);
        withoutBill.replace(J("'billId':9001"), J("'billId':0"));
        QCOMPARE(rec::toJsonText(mb), withoutBill);
        const PaymentBE back = mapToOrderPaymentRequest(mb);
        QCOMPARE(back.billId, 0);
        QCOMPARE(back.methodIndex, 1);
        // The debt mark is true on the starting record and false here, yet the texts compared
        // below are equal, so the mark is no part of the written payment.
        QVERIFY(!back.isDebt);
        QCOMPARE(rec::toJsonText(back), withoutBill);
    }

    // The return body: goods and promotions, the lines taken back, then notes; numbered 1 to 5;
    // "billId" first, no returns; the bill lines' gift lists emptied on the records themselves.
    void returnBody()
    {
        // The note stands between goods and promotion in the bill, so a body that merely kept the
        // bill's order would be caught.
        OrderModelBE bill;
        bill.id = 9001;
        bill.code = QStringLiteral("HD000123");
        ProductBE goods = lineOf(1, QStringLiteral("G"), ProductBE::Goods);
        goods.voucherProducts = QList<VoucherProductMB>{giftOf(9, 1)};
        ProductBE note = lineOf(2, QStringLiteral("N"), ProductBE::NoteLine);
        note.voucherProducts.reset();
        ProductBE promotion = lineOf(3, QStringLiteral("P"), ProductBE::PromotionLine);
        bill.products = {goods, note, promotion};
        bill.productReturns = {returnOf(1, 1)};
        ProductBE extraLine = lineOf(4, QStringLiteral("E1"), ProductBE::Goods);
        extraLine.voucherProducts = QList<VoucherProductMB>{giftOf(8, 2)};
        ProductToppingMB extraTopping;
        extraTopping.productProductUnitId = 5;
        extraTopping.productCode = QStringLiteral("E2");
        // The added lines can be full bill lines or toppings. The list is not const because the
        // call writes the positions and the emptied gift lists into its records.
        QList<ReturnLine> extra{extraLine, extraTopping};

        const QByteArray body = toReturnJson(bill, extra);
        QVERIFY2(body.startsWith(J("{'billId':9001,'code':'HD000123',")), body.constData());
        QVERIFY(!body.contains("productReturns"));
        QVERIFY(!body.contains(J("'id':9001")));
        // Goods and promotion keep their order among themselves, the added lines follow in the
        // order given, and the note moves from second to last.
        QCOMPARE(codesIn(body), (QStringList{"G", "P", "E1", "E2", "N"}));
        QCOMPARE(positionsIn(body), (QList<int>{1, 2, 3, 4, 5}));
        const QJsonObject o = QJsonDocument::fromJson(body).object();
        // The total number of keys guards the rest of the body: a key added or lost fails here
        // even if none of the other checks names it.
        QCOMPARE(o.size(), 36);
        const QJsonArray products = o.value(QStringLiteral("products")).toArray();
        QCOMPARE(products[0].toObject().value(QStringLiteral("voucherProducts")).toArray().size(), 0);
        // Emptying applies to a list that exists. The note had null, and null it stays, while the
        // goods line's list with one gift becomes [].
        QVERIFY(products[4].toObject().value(QStringLiteral("voucherProducts")).isNull());
        // The topping is written as a topping (its own keys).
        QVERIFY(products[3].toObject().contains(QStringLiteral("displayQuantity")));
        QVERIFY(!products[3].toObject().contains(QStringLiteral("groupIds")));
        // On the records themselves; the bill keeps its order.
        QCOMPARE(bill.products[0].position, 1);
        // The note is still second in the bill but has number 5, its place in the body. Anyone
        // using the bill after this call sees these new positions.
        QCOMPARE(bill.products[1].position, 5);
        QCOMPARE(bill.products[2].position, 2);
        QVERIFY(bill.products[0].voucherProducts->isEmpty());
        QVERIFY(!bill.products[1].voucherProducts);
        QCOMPARE(std::get<ProductBE>(extra[0]).position, 3);
        QVERIFY(std::get<ProductBE>(extra[0]).voucherProducts->isEmpty());
        QCOMPARE(std::get<ProductToppingMB>(extra[1]).position, 4);
        // The returns are left out of the body only; the record still holds them.
        QCOMPARE(bill.productReturns.size(), 1);
    }

    // The rest of the return body is the bill's text: the same keys in the same order.
    void returnBodyKeepsTheBillsText()
    {
        // Not const, as the call changes the bill's lines. The expected text is built from the
        // stored bill text and not from this record.
        OrderModelBE bill = billtest::fullBill();
        QList<ReturnLine> none;
        const QByteArray body = toReturnJson(bill, none);
        QByteArray expected = billtest::fullBillText();
        expected.replace(0, billtest::fullBillHead().size(), billtest::fullBillHead("billId"));
        // The returns are cut off together with all that follows them, so this relies on that key
        // being the last one in the bill's text; the closing brace is put back afterwards.
        const qsizetype returns = expected.indexOf(J(",'productReturns':"));
        expected.truncate(returns);
        expected.append('}');
        // The coffee line is numbered 1 already and its gift list is emptied.
        expected.replace(expected.indexOf(J("'voucherProducts':[{")),
            expected.indexOf(J("}],'isDefault'")) + 2 - expected.indexOf(J("'voucherProducts':[{")),
            J("'voucherProducts':[]"));
        // The span replaced above runs from the start of the gift list to the end of its closing
        // brace and bracket, hence the + 2. What follows that list, from the next key on, is
        // compared unchanged.
        QCOMPARE(body, expected);
    }

    // A bill with nothing in it still writes its keys: the missing id as null and the missing
    // lines as an empty list.
    void emptyReturnBody()
    {
        OrderModelBE bill;
        QList<ReturnLine> none;
        const QByteArray body = toReturnJson(bill, none);
        QVERIFY(body.startsWith(J("{'billId':null,")));
        QVERIFY(body.endsWith(J("'products':[],'vouchers':[],'customerCard':null}")));
    }
};

// The conversions work on plain records, so a core application without any window system is enough
// to run them.
QTEST_GUILESS_MAIN(TestBillConversions)
#include "tst_billconversions.moc"
