// The offline reads of the catalogue copy: products by keyword and group, groups by name, customers
// by last update, the default products, a product with its toppings and the barcode scan; only the
// current store's records, and a failure as status 5.
#include "data/offlinerepository.h"

#include <QTest>

#include "offlinefixture.h"

using namespace qorv;
using namespace qorv::offlinetest;

namespace {

// All products made here share the second barcode, and each has a code such as MA12. Searches for
// these must find nothing, which shows that neither field is looked at.
std::shared_ptr<ProductOffline> named(qint64 key, const QString &name, const QString &barcode = {}, qint64 group = 70)
{
    auto p = product(key);
    p->productName = name;
    p->barcode = barcode;
    p->barcode2 = QStringLiteral("5550001");
    p->productCode = QStringLiteral("MA%1").arg(key);
    // The parameter hides the fixture function of the same name, hence the qualified call.
    p->groups = {offlinetest::group(group)};
    return p;
}

// A default product belongs to no group and is found by its code, so the MA code and the group
// from named() are replaced.
std::shared_ptr<ProductOffline> carrier(qint64 key, const QString &code)
{
    auto p = named(key, QStringLiteral("Dòng %1").arg(code), {}, 0);
    p->productCode = code;
    p->groups = {};
    p->isDefault = true;
    return p;
}

// A failed QVERIFY2 leaves only this helper: the failure is recorded, but the calling test runs
// on.
void put(const std::shared_ptr<Box> &box, qint64 key, const QVariant &value)
{
    QVERIFY2(box->put(key, value), qPrintable(box->lastError()));
}

/// The café's copy (store 7) and one product of another store (8).
void fillProducts(OfflineStore &s)
{
    const auto &box = s.hive.productBox();
    put(box, 11, QVariant::fromValue(named(11, QStringLiteral("Cà phê sữa đá"), QStringLiteral("8934500000011"))));
    put(box, 12, QVariant::fromValue(named(12, QStringLiteral("Trà đào cam sả"), QStringLiteral("8934500000028"), 71)));
    put(box, 13, QVariant::fromValue(named(13, QStringLiteral("Bánh mì 8934"), QString(), 71)));
    auto other = named(14, QStringLiteral("Cà phê muối"), QStringLiteral("8934500000035"));
    other->comId = 8;
    put(box, 14, QVariant::fromValue(other));
    put(box, 900, QVariant::fromValue(carrier(900, QStringLiteral("SP1"))));
    put(box, 901, QVariant::fromValue(carrier(901, QStringLiteral("SPCK"))));
    put(box, 903, QVariant::fromValue(carrier(903, QStringLiteral("SPGC"))));
    // Stored after 903 on purpose: a result with 902 first comes from key order, not from the
    // order of writing.
    put(box, 902, QVariant::fromValue(carrier(902, QStringLiteral("SPGC"))));
}

// Keeps the order of the result, so the comparisons check sorting as well as content.
QList<qint64> keysOf(const QList<std::shared_ptr<ProductOffline>> &products)
{
    QList<qint64> out;
    for (const auto &p : products)
        out.append(p->productProductUnitId);
    return out;
}

/// A hive shared with the repository, over the fixture's store (the fixture keeps its own).
std::shared_ptr<const BoxDataHiveImp> shared(OfflineStore &s)
{
    // The deleter does nothing because the fixture owns the hive. The store must therefore outlive
    // the repository, which holds when it is declared first, as in these tests.
    return std::shared_ptr<const BoxDataHiveImp>(&s.hive, [](const BoxDataHiveImp *) {});
}

// The default page size of 10 matters in the group test, where more than ten groups are stored.
// The page is left at its default.
BaseRequestWithItem query(const QString &key, qint64 groupId = 0, qint64 pageSize = 10)
{
    BaseRequestWithItem r;
    r.key = key;
    r.groupId = groupId;
    r.pageSize = pageSize;
    return r;
}

} // namespace

// Each test works on its own temporary directory and store, declared in the order directory,
// store, repository, so that they are destroyed in reverse and nothing is used after its owner is
// gone.
class TestOfflineReads : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Expected ids are in ascending key order. Products 11 to 13 are ordinary, 900 to 903 the
    // default ones, which the repository does not filter out.
    void products_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("groupId");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::newRow("empty key: every product of the store, page size ignored")
            << QString() << qint64(0) << QList<qint64>{11, 12, 13, 900, 901, 902, 903};
        // Case is ignored but accents count. Product 14 is also a "Cà phê", yet belongs to store
        // 8.
        QTest::newRow("capitals with the accents") << QStringLiteral("CÀ PHÊ") << qint64(0) << QList<qint64>{11};
        QTest::newRow("without the accents finds nothing") << QStringLiteral("ca phe") << qint64(0) << QList<qint64>{};
        // The keyword is not trimmed: " phê" occurs inside "Cà phê sữa đá", while " cà" in the
        // next row does not, as that name starts with the word.
        QTest::newRow("a leading blank counts") << QStringLiteral(" phê") << qint64(0) << QList<qint64>{11};
        QTest::newRow("a leading blank before the first word") << QStringLiteral(" cà") << qint64(0) << QList<qint64>{};
        // 11 and 12 match by barcode, 13 by its name alone.
        QTest::newRow("part of a barcode or a name")
            << QStringLiteral("8934") << qint64(0) << QList<qint64>{11, 12, 13};
        QTest::newRow("only the second barcode") << QStringLiteral("5550001") << qint64(0) << QList<qint64>{};
        QTest::newRow("only the product code") << QStringLiteral("MA12") << qint64(0) << QList<qint64>{};
        QTest::newRow("a group") << QString() << qint64(71) << QList<qint64>{12, 13};
        QTest::newRow("a group no product lists") << QString() << qint64(999) << QList<qint64>{};
        // The keyword alone gives 11, 12 and 13; group 70 leaves only 11.
        QTest::newRow("keyword and group together") << QStringLiteral("8934") << qint64(70) << QList<qint64>{11};
    }
    void products()
    {
        QFETCH(QString, key);
        QFETCH(qint64, groupId);
        QFETCH(QList<qint64>, expected);
        QTemporaryDir dir;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        fillProducts(s);
        OfflineRepository repo(shared(s));
        // The page size of 2 is smaller than several expected lists, the longest having seven
        // products, so applying it would fail those rows.
        const auto read = repo.getListProduct(query(key, groupId, 2));
        QCOMPARE(read.status, 2);
        QCOMPARE(read.message, QStringLiteral("Thành công!"));
        QVERIFY(read.data);
        // The other store's "Cà phê muối" (14) is never sold here.
        QCOMPARE(keysOf(read.data->listResult), expected);
    }

    // One repository is kept across the writes, so search text prepared for an earlier read must
    // not survive a replaced record or a cleared box.
    void aStoredRecordIsSearchedByItsNewText()
    {
        QTemporaryDir dir;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        fillProducts(s);
        OfflineRepository repo(shared(s));
        QCOMPARE(keysOf(repo.getListProduct(query(QStringLiteral("đào"))).data->listResult), QList<qint64>{12});
        // A later pull replaces the record under its key: the search follows the new name.
        put(s.hive.productBox(), 12, QVariant::fromValue(named(12, QStringLiteral("Trà vải"), {}, 71)));
        // Product 12 no longer has the old word in its name, so the search that found it before is
        // now empty.
        QCOMPARE(keysOf(repo.getListProduct(query(QStringLiteral("đào"))).data->listResult), QList<qint64>{});
        QCOMPARE(keysOf(repo.getListProduct(query(QStringLiteral("VẢI"))).data->listResult), QList<qint64>{12});
        // The purge empties the box: nothing is found any more.
        QVERIFY(s.hive.productBox()->clear());
        QCOMPARE(keysOf(repo.getListProduct(query(QString())).data->listResult), QList<qint64>{});
    }

    // Each default product is looked up by its code: SP1 gives 900, SPCK 901, and SPGC is carried
    // by both 902 and 903.
    void defaultProducts()
    {
        QTemporaryDir dir;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        fillProducts(s);
        OfflineRepository repo(shared(s));
        QCOMPARE(repo.getProductDefault().data.value()->productProductUnitId, 900);
        QCOMPARE(repo.getProductDiscountOrder().data.value()->productProductUnitId, 901);
        // Two units of the note product: the lower key.
        QCOMPARE(repo.getProductNote().data.value()->productProductUnitId, 902);
    }

    // Finding nothing is a success, not a failure. Single-product reads then give a blank product
    // instead of no data, so callers recognise a miss by product-unit id 0.
    void emptyBoxAndMissingRecords()
    {
        QTemporaryDir dir;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        OfflineRepository repo(shared(s));
        const auto list = repo.getListProduct(query(QString()));
        QCOMPARE(list.status, 2);
        QVERIFY(list.data && list.data->listResult.isEmpty());
        for (const auto &read : {repo.getProductNote(), repo.getProductDefault(), repo.getProductDiscountOrder(),
                 repo.getProductOffline(1201), repo.getProductByBarcode(QStringLiteral("8934"))}) {
            QCOMPARE(read.status, 2);
            QVERIFY(read.data && *read.data);
            QCOMPARE((*read.data)->productProductUnitId, 0);
            QVERIFY((*read.data)->groupToppings.isEmpty());
        }
    }

    // Unopened boxes are reported through the status, with a message and no data, which keeps this
    // case apart from an empty box with its status 2.
    void readsBeforeTheBoxesOpenFail()
    {
        QTemporaryDir dir;
        OfflineStore s(dir.path()); // not opened
        OfflineRepository repo(shared(s));
        const auto list = repo.getListProduct(query(QString()));
        QCOMPARE(list.status, 5);
        QVERIFY(list.message.startsWith(QStringLiteral("Mã lỗi :")));
        QVERIFY(!list.data);
        QCOMPARE(repo.getListProductGroup(query(QString())).status, 5);
        QCOMPARE(repo.getListCustomer(query(QString())).status, 5);
        QCOMPARE(repo.getProductNote().status, 5);
        // A repository without any hive answers with the same failure status.
        OfflineRepository none(nullptr);
        QCOMPARE(none.getListProduct(query(QString())).status, 5);
    }

    void productWithToppings()
    {
        QTemporaryDir dir;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        // Qualified because the test method has the same name as the fixture function and would be
        // found first.
        put(s.hive.productBox(), 1201, QVariant::fromValue(offlinetest::productWithToppings(1201)));
        auto plain = product(1202);
        plain->haveTopping = false;
        put(s.hive.productBox(), 1202, QVariant::fromValue(plain));
        OfflineRepository repo(shared(s));
        const auto with = repo.getProductOffline(1201);
        QCOMPARE(with.data.value()->productProductUnitId, 1201);
        QCOMPARE(with.data.value()->groupToppings.size(), 1);
        // Product 1202 is in the box, but with haveTopping false this read treats it as not found
        // and gives the blank product.
        QCOMPARE(repo.getProductOffline(1202).data.value()->productProductUnitId, 0);
    }

    // The scan looks at barcodes of the current store only. An exact match wins over a partial
    // one, and among partial matches the lowest key is taken.
    void barcodeScan_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("expected");
        // "Bánh mì 8934" (13) has the code in its name only: a scan never takes it.
        QTest::newRow("an exact barcode after a partial one") << QStringLiteral("8934500000028") << qint64(12);
        // Products 5, 11 and 12 all contain these digits; 5 has the lowest key.
        QTest::newRow("part of a barcode: the first in key order") << QStringLiteral("89345") << qint64(5);
        QTest::newRow("only a name holds it") << QStringLiteral("mì 8934") << qint64(0);
        QTest::newRow("another store's barcode") << QStringLiteral("8934500000035") << qint64(0);
        // Every barcode contains the empty text, so a plain "contains" check would return the
        // first product; the expected answer is the blank one.
        QTest::newRow("an empty code") << QString() << qint64(0);
    }
    void barcodeScan()
    {
        QFETCH(QString, code);
        QFETCH(qint64, expected);
        QTemporaryDir dir;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        fillProducts(s);
        // A product whose barcode merely contains the exact code of another, earlier in key order.
        put(s.hive.productBox(), 5,
            QVariant::fromValue(named(5, QStringLiteral("Combo"), QStringLiteral("18934500000028"))));
        // Key 5 was written last but comes first in key order. Its barcode has an extra leading 1
        // before the full code of product 12, so a scan that stops at the first partial match
        // would return 5 instead of 12.
        OfflineRepository repo(shared(s));
        const auto read = repo.getProductByBarcode(code);
        QCOMPARE(read.status, 2);
        QCOMPARE(read.data.value()->productProductUnitId, expected);
    }

    // Groups are sorted by name for a Vietnamese reader, then cut to the page size, whatever page
    // is asked for.
    void groupsByNameUpToThePageSize()
    {
        QTemporaryDir dir;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        const QStringList names{QStringLiteral("Đồ uống"), QStringLiteral("Ăn vặt"), QStringLiteral("bánh"),
            QStringLiteral("Cà phê"), QStringLiteral("Trà"), QStringLiteral("Sinh tố"), QStringLiteral("Kem"),
            QStringLiteral("Nước ép"), QStringLiteral("Mì"), QStringLiteral("Xôi"), QStringLiteral("Yaourt"),
            QStringLiteral("Gà"), QStringLiteral("Hủ tiếu"), QStringLiteral("Lẩu"), QStringLiteral("Phở")};
        // The names are stored out of alphabetical order, so results in key order would fail.
        for (int i = 0; i < names.size(); ++i) {
            auto g = group(100 + i);
            g->name = names.at(i);
            g->code = QStringLiteral("NH%1").arg(i);
            put(s.hive.productGroupBox(), 100 + i, QVariant::fromValue(g));
        }
        // This name would sort to the top of the list, so a leak from store 8 shows at once.
        auto other = group(500);
        other->name = QStringLiteral("A của cửa hàng khác");
        other->comId = 8;
        put(s.hive.productGroupBox(), 500, QVariant::fromValue(other));
        OfflineRepository repo(shared(s));
        // Page 3 must give the same ten groups as page 0: the page number is ignored and only the
        // page size limits the list.
        for (qint64 page : {0, 3}) {
            BaseRequestWithItem r = query(QString());
            r.page = page;
            const auto read = repo.getListProductGroup(r);
            QCOMPARE(read.status, 2);
            QStringList got;
            for (const auto &g : read.data->listResult)
                got << g->name;
            // Lower-case "bánh" stands between Ă and C, and Đ between C and G, which a comparison
            // by character code would not give. Of the fifteen groups, Phở, Sinh tố, Trà, Xôi and
            // Yaourt fall beyond the limit of ten.
            QCOMPARE(got,
                (QStringList{QStringLiteral("Ăn vặt"), QStringLiteral("bánh"), QStringLiteral("Cà phê"),
                    QStringLiteral("Đồ uống"), QStringLiteral("Gà"), QStringLiteral("Hủ tiếu"), QStringLiteral("Kem"),
                    QStringLiteral("Lẩu"), QStringLiteral("Mì"), QStringLiteral("Nước ép")}));
        }
        // Codes are searched too, without regard to case, as the stored ones are in capitals.
        const auto byCode = repo.getListProductGroup(query(QStringLiteral("nh1")));
        QCOMPARE(byCode.data->listResult.size(), 6); // NH1, NH10 to NH14
        QCOMPARE(repo.getListProductGroup(query(QStringLiteral("trà"))).data->listResult.size(), 1);
    }

    // Sorting comes before the page limit, so a short page holds the latest updated customers and
    // not the lowest ids.
    void customersNewestFirstThoseWithoutATimeLast()
    {
        QTemporaryDir dir;
        OfflineStore s(dir.path());
        QVERIFY(s.init());
        const auto add = [&](qint64 id, std::optional<QDateTime> updated, qint64 comId = 7) {
            auto c = customer(id);
            c->name = QStringLiteral("Khách %1").arg(id);
            c->code = QStringLiteral("KH%1").arg(id);
            c->phoneNumber = QStringLiteral("09000000%1").arg(id);
            c->updateTime = updated;
            c->comId = comId;
            put(s.hive.customerBox(), id, QVariant::fromValue(c));
        };
        add(1, at(1));
        add(2, std::nullopt);
        add(3, at(30));
        add(4, at(20));
        add(5, std::nullopt);
        // The latest time of all, but in store 8: it would lead every list if the store were not
        // checked.
        add(6, at(59), 8);
        OfflineRepository repo(shared(s));
        // A failed read gives an empty list, so it shows up as a mismatch in the comparisons
        // below, each of which expects at least one id.
        const auto ids = [&](const BaseRequestWithItem &r) {
            const auto read = repo.getListCustomer(r);
            QList<qint64> out;
            if (read.ok())
                for (const auto &c : read.data->listResult)
                    out << c->id;
            return out;
        };
        // The times give 3, 4, 1; customers 2 and 5 have none and follow in key order.
        QCOMPARE(ids(query(QString(), 0, 20)), (QList<qint64>{3, 4, 1, 2, 5}));
        QCOMPARE(ids(query(QString(), 0, 2)), (QList<qint64>{3, 4}));
        // The phone number ends in the id, so the full number picks out customer 4 alone.
        QCOMPARE(ids(query(QStringLiteral("090000004"), 0, 20)), QList<qint64>{4});
        QCOMPARE(ids(query(QStringLiteral("kh"), 0, 20)), (QList<qint64>{3, 4, 1, 2, 5}));
        // This number is in none of the name, code and phone set by add, yet it matches the
        // store's customers; the page size then cuts 3, 4, 1, 2, 5 to the first three.
        QCOMPARE(ids(query(QStringLiteral("3301234567"), 0, 3)), (QList<qint64>{3, 4, 1}));
    }
};

QTEST_GUILESS_MAIN(TestOfflineReads)
#include "tst_offlinereads.moc"
