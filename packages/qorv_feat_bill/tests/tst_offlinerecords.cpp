// The offline records as the local store keeps them: the count byte, the field numbers in write
// order, each field under its number, and a round trip through the boxes, also across a restart.
#include "platform/record/recordio.h"
#include "platform/store/adapterregistry.h"
#include "platform/store/binaryreader.h"
#include "platform/store/binarywriter.h"

#include <QTest>

#include "offlinefixture.h"

using namespace qorv;
using namespace qorv::offlinetest;

namespace {

// Builds a fresh registry on every call, so tests share no adapter state. The nested types must be
// registered beside the outer ones: a bill (55) carries a payment (60) and lines (56), and a
// product (58) carries product groups (59) and topping groups (61). A type id passed to layoutOf()
// must belong to an adapter added here.
std::shared_ptr<AdapterRegistry> offlineAdapters()
{
    auto r = std::make_shared<AdapterRegistry>();
    r->add(std::make_shared<CustomerOfflineAdapter>());
    r->add(std::make_shared<ProductOffAdapter>());
    r->add(std::make_shared<ProductGroupAdapter>());
    r->add(std::make_shared<OrderModelOfflineAdapter>());
    r->add(std::make_shared<OrderProductOfflineAdapter>());
    r->add(std::make_shared<OrderPaymentOfflineAdapter>());
    r->add(std::make_shared<OrderUtilsAdapter>());
    r->add(std::make_shared<GroupToppingAdapter>());
    return r;
}

/// A record of each type with every field set, by type id.
QVariant sample(int typeId)
{
    switch (typeId) {
    case 54: return QVariant::fromValue(customer(31));
    case 55: return QVariant::fromValue(fullBill());
    case 56: {
        // This line gets a topping of its own so that the record holds a line nested inside a
        // line. It has no parent product itself, which is why fieldNumbers() expects an empty
        // value under 24.
        auto l = line(801, 4321, 1);
        l->toppings = QList<std::shared_ptr<OrderProductOffline>>{line(802, 4321, 2)};
        return QVariant::fromValue(l);
    }
    case 57: return QVariant::fromValue(counter(1, 7, 12));
    case 58: return QVariant::fromValue(productWithToppings(1201));
    case 59: return QVariant::fromValue(group(70));
    case 60: return QVariant::fromValue(payment(901, 4321));
    // Taken from the sample product rather than built separately, so the product must come with at
    // least one topping group.
    case 61: return QVariant::fromValue(productWithToppings(1201)->groupToppings.first());
    }
    // An unlisted type id gives an invalid QVariant, not a failure, so a new record type needs a
    // case here as well as an adapter in offlineAdapters().
    return {};
}

/// The adapter's bytes of a record: the count byte, then (field number, value) pairs.
struct Layout
{
    // Stays -1 when nothing usable was read, which tells a failed layout from a record that
    // declares zero fields.
    int count = -1;
    // Kept apart from the map because QMap sorts by key and holds one value per number: the list
    // still shows the write order and a number written twice.
    QList<int> order;
    QMap<int, QVariant> values;
};

// Writes the record with its adapter, then walks the bytes with the plain reader instead of the
// adapter's own read, so a write and a read that are wrong in the same way cannot hide each other.
// For the counter (57) that means a count of 5 followed by five pairs, numbered 0 to 4.
Layout layoutOf(const AdapterRegistry &adapters, int typeId, const QVariant &record)
{
    BinaryWriter w(&adapters);
    Layout out;
    if (!adapters.byTypeId(typeId)->write(w, record))
        return out;
    const QByteArray bytes = w.take();
    BinaryReader r(bytes, &adapters);
    quint8 count = 0;
    if (!r.readU8(count))
        return out;
    out.count = count;
    for (int i = 0; i < count; ++i) {
        quint8 number = 0;
        QVariant value;
        // A pair that cannot be read drops everything gathered so far, including the count already
        // set, so a caller sees -1 and never a partial layout.
        if (!r.readU8(number) || !r.readValue(value))
            return {};
        out.order.append(number);
        out.values.insert(number, value);
    }
    // Leftover bytes mean the count byte is too low. With 36 written before 37 pairs, the loop
    // would end cleanly and only this check would notice the last pair.
    if (!r.atEnd())
        return {};
    return out;
}

// Both ends are included: range(33, 36) gives 33, 34, 35, 36. It is empty when from is greater
// than to.
QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out.append(i);
    return out;
}

// Finds the record type by trial: value() gives a null pointer when the variant holds another
// type, so only the matching branch returns text. A new record type needs a branch here, or its
// round trip would compare empty bytes with empty bytes and pass.
QByteArray jsonOf(const QVariant &v)
{
    if (auto r = v.value<std::shared_ptr<OrderModelOffline>>())
        return rec::toJsonText(*r);
    if (auto r = v.value<std::shared_ptr<OrderProductOffline>>())
        return rec::toJsonText(*r);
    if (auto r = v.value<std::shared_ptr<PaymentOffline>>())
        return rec::toJsonText(*r);
    if (auto r = v.value<std::shared_ptr<OrderUtilsDb>>())
        return rec::toJsonText(*r);
    if (auto r = v.value<std::shared_ptr<CustomerBo>>())
        return rec::toJsonText(*r);
    if (auto r = v.value<std::shared_ptr<ProductOffline>>())
        return rec::toJsonText(*r);
    if (auto r = v.value<std::shared_ptr<ProductGroupOffline>>())
        return rec::toJsonText(*r);
    if (auto r = v.value<std::shared_ptr<GroupTopping>>())
        return rec::toJsonText(*r);
    return {};
}

} // namespace

// Qt Test runs each slot ending in _data first and then the slot of the same name once per row.
// The class has no members: a test makes its own registry or temporary directory, so the order of
// the tests does not matter.
class TestOfflineRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The count is written out by hand beside the order, so the adapter's count byte is checked
    // against a number of its own. For the bill, 10 + 2 + 21 + 4 fields make 37.
    void layout_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("order");
        // The bill's number travels under field 33, its note, buyer name and vouchers under 34-36,
        // after the fixed layout, and are counted; so is the payment's card amount under 12.
        QTest::newRow("bill 55") << 55 << 37 << (range(0, 9) << 31 << 32 << range(10, 30) << range(33, 36));
        // Field 19 is written between 3 and 4, so the order is not simply ascending: 5 + 15 + 7
        // fields make 27. The parentheses matter: without them each further number or list would
        // be added to the row as another column instead of joining the list.
        QTest::newRow("line 56") << 56 << 27 << (QList<int>{0, 1, 2, 3, 19} << range(4, 18) << range(20, 26));
        QTest::newRow("payment 60") << 60 << 13 << range(0, 12);
        QTest::newRow("counter 57") << 57 << 5 << range(0, 4);
        QTest::newRow("customer 54") << 54 << 17 << range(0, 16);
        // Fields 24 to 27 are spread among the older-looking run of 17 to 23, and 27 comes last:
        // 17 + 11 fields make 28.
        QTest::newRow("product 58") << 58 << 28
                                    << (range(0, 16) << QList<int>{24, 17, 18, 19, 25, 26, 20, 21, 22, 23, 27});
        QTest::newRow("product group 59") << 59 << 10 << range(0, 9);
        QTest::newRow("topping group 61") << 61 << 5 << range(0, 4);
    }
    void layout()
    {
        QFETCH(int, typeId);
        QFETCH(int, count);
        QFETCH(QList<int>, order);
        const auto adapters = offlineAdapters();
        const Layout l = layoutOf(*adapters, typeId, sample(typeId));
        // Compared before the order because a failed comparison ends the test: a count of -1 then
        // points at bytes that could not be read, rather than at a wrong order.
        QCOMPARE(l.count, count);
        QCOMPARE(l.order, order);
    }

    void fieldNumbers_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<int>("number");
        QTest::addColumn<QVariant>("expected");
        // An invalid QVariant as the expected value means that the number is written but holds
        // nothing.
        auto row = [](const char *name, int typeId, int number, const QVariant &v) {
            QTest::newRow(name) << typeId << number << v;
        };
        row("bill id", 55, 0, qint64(4321));
        row("bill comId", 55, 1, qint64(7));
        row("bill areaUnitId", 55, 3, qint64(15));
        row("bill reservationId", 55, 4, qint64(88));
        row("bill code", 55, 5, QStringLiteral("HD0001"));
        row("bill customerId", 55, 6, qint64(31));
        row("bill customerName", 55, 7, QStringLiteral("Nguyễn Thị Hoa"));
        row("bill taxAuthorityCode", 55, 8, QStringLiteral("M1-26-ABC"));
        row("bill billDate", 55, 9, QStringLiteral("2026-12-27 09:30:00"));
        row("bill deliveryType", 55, 10, qint64(2));
        row("bill quantity", 55, 11, 3.0);
        row("bill discountAmount", 55, 13, 1000.0);
        row("bill vatRate", 55, 15, qint64(-1));
        row("bill totalAmount", 55, 17, 57000.0);
        row("bill status", 55, 18, qint64(1));
        row("bill userId", 55, 19, qint64(5));
        row("bill typeInv", 55, 20, qint64(1));
        row("bill active", 55, 21, qint64(2));
        // Creation and update get different times, so exchanging fields 22 and 23 would fail both
        // rows.
        row("bill createTime", 55, 22, at(5));
        row("bill updateTime", 55, 23, at(6));
        row("bill errorMessage", 55, 24, QStringLiteral("Hóa đơn đã tồn tại"));
        row("bill areaName", 55, 25, QStringLiteral("Tầng 1"));
        row("bill areaUnitName", 55, 26, QStringLiteral("Bàn 3"));
        row("bill extraFlag", 55, 27, true);
        row("bill discountVatAmount", 55, 28, 120.5);
        row("bill discountVatRate", 55, 29, qint64(20));
        row("bill haveDiscountVat", 55, 30, true);
        row("bill code2", 55, 33, QStringLiteral("DH12"));
        row("bill description", 55, 34, QStringLiteral("Ít đá, giao trước 10 giờ"));
        row("bill buyerName", 55, 35, QStringLiteral("Lê Minh Tuấn"));
        // Vouchers are compared as raw JSON bytes, while the product's conversion units (field 21
        // of type 58) are JSON text in a QString.
        row("bill vouchers", 55, 36, QByteArrayLiteral("[{\"id\":55,\"code\":\"KM10\"}]"));
        row("line id", 56, 0, qint64(801));
        row("line billId", 56, 2, qint64(4321));
        row("line productId", 56, 3, qint64(12));
        row("line productName", 56, 4, QStringLiteral("Cà phê sữa đá"));
        row("line unit", 56, 6, QStringLiteral("ly"));
        row("line unitPrice", 56, 7, 29000.0);
        row("line vatRate", 56, 11, qint64(8));
        row("line feature", 56, 14, qint64(1));
        row("line position", 56, 16, qint64(1));
        row("line productCode", 56, 19, QStringLiteral("CF01"));
        row("line imageUrl", 56, 20, QStringLiteral("https://img.example/cf01.png"));
        row("line productProductUnitId", 56, 21, qint64(1201));
        row("line unitId", 56, 22, qint64(3));
        row("line isTopping", 56, 23, false);
        row("line parentProductId absent", 56, 24, QVariant());
        row("payment id", 60, 0, qint64(901));
        row("payment billId", 60, 2, qint64(4321));
        row("payment method", 60, 3, QStringLiteral("Tiền mặt"));
        row("payment totalBill", 60, 4, 57240.0);
        row("payment amount", 60, 5, 60000.0);
        // Agrees with the two rows before it: 60000 - 57240 = 2760.
        row("payment refund", 60, 6, 2760.0);
        row("payment active", 60, 9, qint64(1));
        row("payment updateTime", 60, 11, at(4));
        row("payment cardAmount", 60, 12, 20000.0);
        row("counter id", 57, 0, qint64(1));
        row("counter comId", 57, 1, qint64(7));
        row("counter latestCode2", 57, 2, qint64(12));
        // An unset field still takes its place: the counter writes 5 fields, number 3 among them.
        row("counter createTime never filled", 57, 3, QVariant());
        row("customer name", 54, 1, QStringLiteral("Trần Văn Bình"));
        row("customer phone", 54, 5, QStringLiteral("0905123456"));
        row("customer idNumber", 54, 8, QStringLiteral("046090001234"));
        row("customer comId", 54, 12, qint64(7));
        row("customer type", 54, 13, qint64(2));
        row("customer city", 54, 16, QStringLiteral("Huế"));
        row("product key", 58, 0, qint64(1201));
        row("product name", 58, 5, QStringLiteral("Cà phê sữa đá"));
        row("product salePrice", 58, 9, 29000.0);
        row("product barcode", 58, 16, QStringLiteral("8934523456780"));
        row("product barcode2", 58, 24, QStringLiteral("8934523456797"));
        row("product active", 58, 25, true);
        row("product feature", 58, 26, qint64(1));
        row("product conversionUnits", 58, 21, QStringLiteral("[{\"unit\":\"thùng\",\"rate\":24}]"));
        row("product isDefault", 58, 27, false);
        row("group id", 59, 4, qint64(70));
        row("group name", 59, 6, QStringLiteral("Đồ uống"));
        row("group productCount", 59, 9, qint64(14));
        row("topping group requiredOptional", 61, 3, true);
    }
    void fieldNumbers()
    {
        QFETCH(int, typeId);
        QFETCH(int, number);
        QFETCH(QVariant, expected);
        const auto adapters = offlineAdapters();
        const Layout l = layoutOf(*adapters, typeId, sample(typeId));
        // Needed before the comparison, because value() also returns an invalid QVariant for a
        // missing number. Without it, the rows that expect an empty value would pass even if the
        // field were never written.
        QVERIFY(l.values.contains(number));
        QCOMPARE(l.values.value(number), expected);
    }

    // Checks the fields that hold other records, which the rows of fieldNumbers() leave out: 31
    // and 32 of the bill, 20 and 22 of the product.
    void nestedRecords()
    {
        const auto adapters = offlineAdapters();
        const Layout bill = layoutOf(*adapters, 55, sample(55));
        // The payment as a record of type 60, the lines as a list of type 56.
        QCOMPARE(bill.values.value(31).metaType(), QMetaType::fromType<std::shared_ptr<PaymentOffline>>());
        // A list of records is read as a QVariantList with one shared pointer per element.
        // toList() gives an empty list for a value that is no list, so the size is checked before
        // first() is used.
        const QVariantList lines = bill.values.value(32).toList();
        QCOMPARE(lines.size(), 1);
        const auto first = lines.first().value<std::shared_ptr<OrderProductOffline>>();
        QVERIFY(first);
        QVERIFY(first->toppings);
        QCOMPARE(first->toppings->size(), 1);
        // A topping points to its parent by 1201, the number the sample line carries as
        // productProductUnitId (field 21), not by its productId, which is 12.
        QCOMPARE(first->toppings->first()->parentProductId, std::optional<qint64>(1201));
        // A line without toppings stores no value at 26.
        QCOMPARE(first->toppings->first()->toppings, std::nullopt);

        const Layout product = layoutOf(*adapters, 58, sample(58));
        const QVariantList groups = product.values.value(20).toList();
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first().value<std::shared_ptr<ProductGroupOffline>>()->id, 70);
        const QVariantList toppingGroups = product.values.value(22).toList();
        QCOMPARE(toppingGroups.size(), 1);
        const auto tg = toppingGroups.first().value<std::shared_ptr<GroupTopping>>();
        QCOMPARE(tg->products.size(), 1);
        QCOMPARE(tg->products.first()->productName, QStringLiteral("Trân châu đen"));
    }

    // The topping group (61) has no row of its own; it is stored and read back inside the product.
    // The prefixes are the start of the box names and have to match them exactly.
    void roundTripAcrossRestart_data()
    {
        QTest::addColumn<int>("typeId");
        QTest::addColumn<QString>("boxPrefix");
        QTest::newRow("bill") << 55 << "OrderOfflineAdapter";
        QTest::newRow("line") << 56 << "OrderProductOfflineAdapter";
        QTest::newRow("payment") << 60 << "OrderPaymentOfflineAdapter";
        QTest::newRow("counter") << 57 << "OrderUtilsAdapter";
        QTest::newRow("customer") << 54 << "CustomerOfflineAdapter";
        QTest::newRow("product with groups and toppings") << 58 << "ProductOffAdapter";
        QTest::newRow("product group") << 59 << "ProductGroupAdapter";
    }
    void roundTripAcrossRestart()
    {
        QFETCH(int, typeId);
        QFETCH(QString, boxPrefix);
        // Declared outside the inner block so that the directory outlives the first store and the
        // second one opens the same files.
        QTemporaryDir dir;
        // Prefix and suffix are joined without a separator, as in
        // "OrderOfflineAdaptertillorav.2.7.2".
        const QString name = boxPrefix + QStringLiteral("tillorav.2.7.2");
        const QVariant written = sample(typeId);
        {
            OfflineStore s(dir.path());
            QVERIFY(s.init());
            auto box = s.store->box(name);
            QVERIFY2(box, qPrintable(name));
            QVERIFY(box->put(5, written));
            // The first store is closed and destroyed before the second opens, so the record read
            // below comes from disk and not from an object still in memory.
            s.close();
        }
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        const QVariant read = s.store->box(name)->get(5);
        QVERIFY(read.isValid());
        // Comparing JSON covers the nested records in one step, but only for fields the JSON
        // carries; the others need the direct checks that follow.
        QCOMPARE(jsonOf(read), jsonOf(written));
        if (typeId == 55) {
            // What the JSON leaves out: the number and the carried flag.
            const auto bill = read.value<std::shared_ptr<OrderModelOffline>>();
            QCOMPARE(bill->code2, QStringLiteral("DH12"));
            QCOMPARE(bill->extraFlag, std::optional<bool>(true));
            QCOMPARE(bill->description, QStringLiteral("Ít đá, giao trước 10 giờ"));
            QCOMPARE(bill->buyerName, std::optional<QString>(QStringLiteral("Lê Minh Tuấn")));
            QCOMPARE(bill->vouchers, QByteArrayLiteral("[{\"id\":55,\"code\":\"KM10\"}]"));
            QCOMPARE(bill->payment->cardAmount, 20000.0);
        }
        if (typeId == 60)
            QCOMPARE(read.value<std::shared_ptr<PaymentOffline>>()->cardAmount, 20000.0);
    }

    // Stores a bill with neither lines nor payment through the typed box, and expects an empty
    // list and a null payment after reopening, not a failed read.
    void billWithoutLinesReadsAnEmptyList()
    {
        QTemporaryDir dir;
        auto bill = fullBill();
        // fullBill() comes with both lines and a payment, so each has to be removed first.
        bill->products.clear();
        bill->payment.reset();
        {
            OfflineStore s(dir.path());
            QVERIFY(s.init());
            QVERIFY(s.hive.orderBox()->put(1, QVariant::fromValue(bill)));
            s.close();
        }
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        const auto read = s.hive.orderBox()->getRecord<OrderModelOffline>(1);
        QVERIFY(read);
        QVERIFY(read->products.isEmpty());
        QVERIFY(!read->payment);
    }

    // An absent list and a null list must both decode to an empty one, and an empty date string
    // must count as no date without refusing the product.
    void catalogueJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("groupToppings");
        QTest::addColumn<bool>("hasCreateTime");
        QTest::newRow("lists absent") << QByteArray("{\"productProductUnitId\":1}") << 0 << 0 << false;
        QTest::newRow("lists null") << QByteArray("{\"groups\":null,\"groupToppings\":null}") << 0 << 0 << false;
        QTest::newRow("empty date is no date") << QByteArray("{\"createTime\":\"\"}") << 0 << 0 << false;
        QTest::newRow("a date and lists")
            << QByteArray("{\"createTime\":\"2026-12-27T09:00:00\",\"groups\":[{\"id\":4}],"
                          "\"groupToppings\":[{\"id\":9}]}")
            << 1 << 1 << true;
    }
    void catalogueJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, groups);
        QFETCH(int, groupToppings);
        QFETCH(bool, hasCreateTime);
        QString error;
        const auto p = rec::fromJsonText<ProductOffline>(json, &error);
        // A refused text gives an empty result, so this must come before p is used; the decoder's
        // message is shown on failure.
        QVERIFY2(p, qPrintable(error));
        QCOMPARE(p->groups.size(), groups);
        QCOMPARE(p->groupToppings.size(), groupToppings);
        QCOMPARE(p->createTime.has_value(), hasCreateTime);
        // None of the rows sets isDefault, so this checks the default: a present false, not an
        // unset optional.
        QCOMPARE(p->isDefault, std::optional<bool>(false));
    }

    void customerAndGroupJson()
    {
        const auto c = rec::fromJsonText<CustomerBo>("{\"name\":\"Khách lẻ\",\"code\":\"KH1\"}");
        QVERIFY(c);
        QCOMPARE(c->type, std::optional<qint64>(1));
        // A missing city becomes a present but empty string, not std::nullopt.
        QCOMPARE(c->city, std::optional<QString>(QString()));
        // Unlike a catalogue product, a customer or a product group with an empty date string is
        // refused as a whole.
        QVERIFY(!rec::fromJsonText<CustomerBo>("{\"createTime\":\"\"}"));
        QVERIFY(!rec::fromJsonText<ProductGroupOffline>("{\"createTime\":\"\"}"));
        const auto g = rec::fromJsonText<GroupTopping>("{\"id\":3,\"name\":\"Size\"}");
        QVERIFY(g);
        QVERIFY(g->products.isEmpty());
    }

    // Pins the defaults of a line decoded from no keys at all. They fall into three kinds: zero
    // for the ids, one for feature, active and position, and unset for unitPrice.
    void lineJsonOfAnEmptyObject()
    {
        const auto l = rec::fromJsonText<OrderProductOffline>("{}");
        QVERIFY(l);
        QCOMPARE(l->id, 0);
        QCOMPARE(l->billId, 0);
        QCOMPARE(l->feature, 1);
        QCOMPARE(l->active, 1);
        QCOMPARE(l->position, 1);
        QCOMPARE(l->productProductUnitId, std::optional<qint64>(0));
        QCOMPARE(l->unitPrice, std::nullopt);
        // Decoding gives a present, empty list here, whereas a line built in code without toppings
        // keeps std::nullopt, as nestedRecords() checks. Code that reads toppings has to handle
        // both.
        QVERIFY(l->toppings && l->toppings->isEmpty());
        QVERIFY(!l->isTopping && !l->haveTopping);
    }
};

// Runs on a QCoreApplication, without a display, since these tests touch only records, files and
// JSON.
QTEST_GUILESS_MAIN(TestOfflineRecords)
#include "tst_offlinerecords.moc"
