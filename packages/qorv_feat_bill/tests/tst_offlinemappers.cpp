// The offline records to and from the bill models: worked bills saved offline (toppings, vouchers,
// a card payment, a note and a buyer name) come back from the boxes, also after a restart, as the
// bill request the synchronisation sends, and as a row of the bill list.
#include "data/offlinemappers.h"

#include "platform/record/recordio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "offlinefixture.h"

using namespace qorv;
using namespace qorv::offlinetest;

namespace {

// Builds one sold line with every amount derived from quantity and price at a VAT rate of 8. For 2
// × 29000 the amount is 58000, the VAT 4640 and the total 62640. The totals typed into workedBill
// are the sums over its two lines, so changing a price here means changing them too.
ProductBE goodsLine(qint64 unitId, const QString &name, double quantity, double price, int position)
{
    ProductBE l;
    l.productProductUnitId = unitId;
    l.productName = name;
    l.productCode = QStringLiteral("SP%1").arg(unitId);
    l.quantity = quantity;
    l.unitId = 3;
    l.unit = QStringLiteral("Ly");
    l.unitPrice = price;
    l.amount = quantity * price;
    l.totalPreTax = l.amount;
    l.vatRate = 8;
    l.vatAmount = l.amount * 0.08;
    l.totalAmount = l.amount + l.vatAmount;
    l.feature = ProductBE::Goods;
    l.position = position;
    l.imageUrl = QStringLiteral("https://img.example/%1.png").arg(unitId);
    return l;
}

// The parent is the product-unit id of the line the topping hangs on (1201 in workedBill), not its
// productId. The topping's 7000 is not added to the bill's totals.
ProductToppingMB topping(qint64 unitId, const QString &name, qint64 parent)
{
    ProductToppingMB t;
    t.productProductUnitId = unitId;
    t.productId = unitId + 1000;
    t.productName = name;
    t.productCode = QStringLiteral("TP%1").arg(unitId);
    t.quantity = 1;
    t.unitId = 4;
    t.unit = QStringLiteral("Phần");
    t.unitPrice = 7000;
    t.amount = 7000;
    t.totalPreTax = 7000;
    t.totalAmount = 7000;
    t.feature = ProductBE::Goods;
    t.position = 1;
    t.isTopping = true;
    t.parentProductId = parent;
    return t;
}

// The type stays 1 for both vouchers used here, 10 and 20000 alike. Nothing in these tests
// computes a discount from the value.
Voucher voucher(qint64 id, const QString &code, double value)
{
    Voucher v;
    v.id = id;
    v.code = code;
    v.name = QStringLiteral("Giảm %1").arg(value);
    v.type = 1;
    v.voucherValue = value;
    return v;
}

/// A bill of the cashier's, as the save builds its request; `kind` chooses what it carries.
OrderModelBE workedBill(const QString &kind)
{
    // These fields are common to all kinds; the branches further down add to them or overwrite
    // them.
    OrderModelBE b;
    b.comId = 101;
    b.status = 1;
    b.customerId = 31;
    b.customerName = QStringLiteral("Nguyễn Thị Hoa");
    b.deliveryType = 2;
    b.taxAuthorityCode = QStringLiteral("M1-26-ABC");
    b.typeInv = 1;
    b.billDate = QStringLiteral("2026-12-27 09:30:00");
    // Pre-tax 58000 + 35000 = 93000 and VAT 4640 + 2800 = 7440, the figures set at the end of the
    // function.
    b.products = {goodsLine(1201, QStringLiteral("Cà phê sữa đá"), 2, 29000, 1),
        goodsLine(1202, QStringLiteral("Trà đào cam sả"), 1, 35000, 2)};
    // The payment is put in place before the branches because several of them write through
    // b.payment, which must hold a value by then.
    PaymentBE p;
    p.paymentMethod = QStringLiteral("Tiền mặt");
    p.amount = 100000;
    p.refund = 2760;
    b.payment = p;
    // Kinds are matched by their exact text. "cash" has no branch and keeps the plain bill, and so
    // would a misspelt kind, without any failure.
    if (kind == QLatin1String("note and buyer")) {
        b.description = QStringLiteral("Ít đá, giao trước 10 giờ");
        b.buyerName = QStringLiteral("Lê Minh Tuấn");
        b.areaUnitId = 15;
        b.reservationId = 88;
        b.deliveryType = 1;
    } else if (kind == QLatin1String("toppings")) {
        // The flag and the list are set together, and embeddedCopies checks that both reach the
        // offline line.
        b.products[0].haveTopping = true;
        b.products[0].toppings
            = {topping(2001, QStringLiteral("Trân châu đen"), 1201), topping(2002, QStringLiteral("Thạch dừa"), 1201)};
    } else if (kind == QLatin1String("vouchers and card")) {
        // The discount of 25000 is a plain figure, not worked out from the two vouchers.
        b.vouchers = {voucher(55, QStringLiteral("KM10"), 10), voucher(56, QStringLiteral("TET2027"), 20000)};
        b.discountAmount = 25000;
        // Card and remainder split the same 100000, 40000 + 60000. The card part is not in the
        // request's JSON, so the round trip compares it separately.
        b.payment->cardAmount = 40000;
        b.payment->amount = 60000;
        b.payment->paymentMethod = QStringLiteral("Chuyển khoản");
        b.haveDiscountVat = true;
        // No other kind sets a discount VAT rate, so the rest cover the case where it was never
        // given.
        b.discountVatRate = 20;
        // The half unit shows up any conversion that would round the amount to a whole number.
        b.discountVatAmount = 1200.5;
    } else if (kind == QLatin1String("owing, reprinted")) {
        b.payment->amount = 0;
        b.payment->debt = 93000;
        b.payment->debtType = 1;
        // Neither this flag nor the error message below appears in the JSON, so both have
        // comparisons of their own in the round trip.
        b.isReprint = true;
        b.errorMessage = QStringLiteral("Hóa đơn đã tồn tại");
    } else if (kind == QLatin1String("saved, no payment")) {
        // A bill without any payment must come back without one, not with a payment full of zeros.
        b.status = 0;
        b.payment.reset();
    }
    // Set after the branches because the total depends on the discount one of them may give:
    // 100440 - 25000 = 75440 for "vouchers and card".
    b.quantity = 3;
    b.amount = 93000;
    b.totalPreTax = 93000;
    b.vatAmount = 7440;
    b.totalAmount = 100440 - b.discountAmount;
    return b;
}

// A JSON document needs an array or object at its root, so a single value is wrapped in an array:
// 5 becomes "[5]". A missing value would read "[null]", like a real null, which is why the key
// lists are compared before the values.
QString textOf(const QJsonValue &v)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
}

} // namespace

// Only the round trip opens a store on disk; the other tests call the mappers directly on bills in
// memory.
class TestOfflineMappers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row's text is handed to workedBill and has to match one of its branches, except "cash",
    // the plain bill.
    void storedBillComesBackAsItsRequest_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("cash") << "cash";
        QTest::newRow("note and buyer") << "note and buyer";
        QTest::newRow("toppings") << "toppings";
        QTest::newRow("vouchers and card") << "vouchers and card";
        QTest::newRow("owing, reprinted") << "owing, reprinted";
        QTest::newRow("saved, no payment") << "saved, no payment";
    }
    // GIVEN a bill saved offline WHEN the application restarts and the synchronisation reads it
    // THEN it sends what the cashier saved, key for key
    void storedBillComesBackAsItsRequest()
    {
        QFETCH(QString, kind);
        const OrderModelBE request = workedBill(kind);
        // Declared outside the inner block so that the directory outlives the first store and the
        // second one opens the same files.
        QTemporaryDir dir;
        {
            // The first store is closed and destroyed before the second opens, so the record has
            // to be read from disk and not from an object still in memory.
            OfflineStore s(dir.path());
            QVERIFY(s.init());
            auto bill = std::make_shared<OrderModelOffline>(mapToOrderModelOffline(request));
            // The request carries neither id nor code2; they are given to the offline record after
            // mapping, and the same two values are added to the expected request below. The id is
            // also the box key.
            bill->id = 4321;
            bill->code2 = QStringLiteral("DH7");
            QVERIFY(s.hive.orderBox()->put(4321, QVariant::fromValue(bill)));
            s.close();
        }
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        const auto stored = s.hive.orderBox()->getRecord<OrderModelOffline>(4321);
        QVERIFY(stored);
        QCOMPARE(stored->active, qint64(1)); // waiting to be sent

        OrderModelBE expected = request;
        expected.id = 4321;
        expected.code2 = QStringLiteral("DH7");
        expected.discountVatRate = request.discountVatRate.value_or(0); // a rate never given goes as 0
        const OrderModelBE back = mapToOrderModelBE(*stored);
        const QJsonObject got = rec::toJsonObject(back);
        const QJsonObject want = rec::toJsonObject(expected);
        // With equal key lists, the loop over the wanted keys misses nothing: an extra or lost key
        // already fails here.
        QCOMPARE(got.keys(), want.keys());
        for (const QString &key : want.keys())
            QCOMPARE(key + QLatin1Char('=') + textOf(got.value(key)), key + QLatin1Char('=') + textOf(want.value(key)));
        // What the JSON leaves out travels too.
        QCOMPARE(back.isReprint, request.isReprint);
        QCOMPARE(back.errorMessage, request.errorMessage);
        QCOMPARE(back.payment.has_value(), request.payment.has_value());
        // The presence check above has to come first; "saved, no payment" has nothing to read on
        // either side.
        if (request.payment)
            QCOMPARE(back.payment->cardAmount, request.payment->cardAmount);
    }

    // Checks the offline record itself, before any storage: the nested toppings and payment must
    // be carried over, with the toppings in their order.
    void embeddedCopies()
    {
        const OrderModelBE request = workedBill(QStringLiteral("toppings"));
        const OrderModelOffline bill = mapToOrderModelOffline(request);
        QCOMPARE(bill.products.size(), 2);
        const auto &first = *bill.products.first();
        QVERIFY(first.haveTopping);
        QVERIFY(first.toppings);
        QCOMPARE(first.toppings->size(), 2);
        QCOMPARE(first.toppings->at(1)->productName, QStringLiteral("Thạch dừa"));
        QCOMPARE(first.toppings->at(1)->parentProductId, std::optional<qint64>(1201));
        QVERIFY(first.toppings->at(1)->isTopping);
        // A line without toppings carries an empty list.
        QVERIFY(bill.products.at(1)->toppings);
        QVERIFY(bill.products.at(1)->toppings->isEmpty());
        QVERIFY(bill.payment);
        // The payment's totalBill is taken from the bill's total, 100440 here, and not from the
        // 100000 paid.
        QCOMPARE(bill.payment->totalBill, request.totalAmount);
        QCOMPARE(bill.payment->paymentMethod, std::optional<QString>(QStringLiteral("Tiền mặt")));
    }

    // Here the toppings were never set, unlike the empty list the mapper writes. Unset price and
    // product-unit id come back as 0, while id and productId stay unset, so callers can still tell
    // that they are missing.
    void lineWithoutToppingsGivesNone()
    {
        OrderProductOffline line;
        line.productName = QStringLiteral("Bánh mì");
        line.unitPrice = std::nullopt;
        const ProductBE back = mapToOrderProductBE(line);
        QVERIFY(back.toppings.isEmpty());
        QCOMPARE(back.unitPrice, 0.0);
        QCOMPARE(back.productProductUnitId, qint64(0));
        QVERIFY(back.imageUrl.isEmpty());
        QVERIFY(!back.id);
        QVERIFY(!back.productId);
    }

    // An invalid QDateTime is the expected answer where no date can be read; a day-first date such
    // as 27/12/2026 counts as unreadable and must not be guessed at.
    void listRow_data()
    {
        QTest::addColumn<QString>("billDate");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("a bill date") << "2026-12-27 09:30:00" << QDateTime(QDate(2026, 12, 27), QTime(9, 30));
        QTest::newRow("none") << "" << QDateTime();
        QTest::newRow("garbled") << "27/12/2026" << QDateTime();
    }
    void listRow()
    {
        QFETCH(QString, billDate);
        QFETCH(QDateTime, expected);
        // This kind has vouchers, a payment method and an amount of 93000, so the empty fields
        // checked at the end show that the list row leaves them out even when the bill has them.
        OrderModelOffline bill = mapToOrderModelOffline(workedBill(QStringLiteral("vouchers and card")));
        bill.id = 4321;
        bill.code2 = QStringLiteral("DH3");
        bill.billDate = billDate;
        // Differs from the 1 that a freshly mapped bill gets, so a row with a fixed value would
        // fail.
        bill.active = 2;
        bill.createTime = at(5);
        const OrderResponse row = mapToOrderResponseBE(bill);
        QCOMPARE(row.id, qint64(4321));
        QCOMPARE(row.code2, QStringLiteral("DH3"));
        QCOMPARE(row.totalAmount, bill.totalAmount);
        QCOMPARE(row.customerName, QStringLiteral("Nguyễn Thị Hoa"));
        QCOMPARE(row.status, 1);
        QCOMPARE(row.active, 2);
        QCOMPARE(row.createTime, at(5));
        QCOMPARE(row.billDate, expected);
        QVERIFY(row.paymentMethod.isEmpty());
        QCOMPARE(row.amount, 0.0);
        QVERIFY(row.vouchers.isEmpty());
        QVERIFY(!row.customerCard);
    }
};

QTEST_GUILESS_MAIN(TestOfflineMappers)
#include "tst_offlinemappers.moc"
