// The warehouse records: the keys each writes and their order, what an absent or null key reads
// as, the entries that cannot be read, a line made from a catalogue product, the arguments the
// screens pass, the list's tabs, its period and day texts.
#include "discount/discountmodel.h"
#include "list/warehouseperiod.h"
#include "list/warehousetabs.h"
#include "model/deletewarehouserequest.h"
#include "model/detailwarehousearguments.h"
#include "model/productwarehousemodel.h"
#include "model/warehousearguments.h"
#include "model/warehousedetailmodel.h"
#include "model/warehousemodel.h"
#include "model/warehouserequest.h"

#include "assets.h"
#include "models/orderproductmb.h"
#include "platform/record/recordio.h"
#include "platform/tr/tr.h"
#include "request/apiurl.h"

#include <QJsonDocument>
#include <QTest>

#include "testjson.h"

using namespace qorv;
using namespace qorv::warehouse;

namespace {
// Text that is not a JSON object parses to a null document, whose object() is empty, so it then
// reads exactly as "{}" would. A typo in the fixture of a record without required keys therefore
// shows up as default values, not as a failed read.
template<class T> std::optional<T> read(const QByteArray &text, QString *error = nullptr)
{
    return rec::fromJson<T>(QJsonDocument::fromJson(text).object(), error);
}
} // namespace

// Each slot builds or reads records in memory and compares whole texts, so a renamed, moved, added
// or dropped key fails its test. A slot with a `_data` partner runs once for each row of that
// partner.
class TestWarehouseRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The day labels and the fallback tab name are looked up through Tr, so the translations have
    // to be loaded before any slot runs. A failure here makes Qt Test skip the remaining slots.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }

    void theListQueryWritesItsKeysInOrder()
    {
        // The record is filled by position: 2 is the type, 1 the page and 10 the size. Reordering
        // its members would change both this initialisation and the keys' order.
        const WarehouseRequest r{101, "2024-05-01 00:00", "2024-05-31 23:59", 2, "sữa", 1, 10};
        QCOMPARE(rec::toJsonText(r),
            J("{'comId':101,'fromDate':'2024-05-01 00:00','toDate':'2024-05-31 23:59','type':2,'keyword':'sữa',"
              "'page':1,'size':10}"));
    }

    void aListPageReadsAndWrites()
    {
        // The keys come in a different order from the one written back below, which shows that
        // reading goes by name. The input also mixes a null total, a fractional total and a date
        // that cannot be parsed.
        const auto page = read<WarehouseModel>(
            J("{'inOutWardList':[{'supplierName':'','customerName':'Đại lý Minh An','businessTypeCode':'N5',"
              "'totalAmount':47000,'quantity':5,'productTypes':2,'no':'NK000001','date':'2024-05-07T10:30:00',"
              "'type':1,'id':1,'isPicked':true}],'outWardAmount':null,'inWardAmount':47000.5,"
              "'toDate':'2024-05-31T23:59:00','fromDate':'nonsense','comId':101}"));
        // QVERIFY leaves the slot when it fails, so the dereferences after it are reached only
        // with a page that was read.
        QVERIFY(page);
        QCOMPARE(page->inOutWardList.size(), 1);
        QVERIFY(page->inOutWardList.first().isPicked);
        // A date that cannot be parsed does not refuse the page: it reads as an invalid date and
        // is written as null.
        QVERIFY(!page->fromDate.isValid());
        QVERIFY(!page->outWardAmount);
        // Writing is not a mirror of reading. Dates gain milliseconds (10:30:00 becomes
        // 10:30:00.000), whole doubles gain a decimal (47000 becomes 47000.0), and `isPicked` is
        // read but left out.
        QCOMPARE(rec::toJsonText(*page),
            J("{'comId':101,'fromDate':null,'toDate':'2024-05-31T23:59:00.000','inWardAmount':47000.5,"
              "'outWardAmount':null,'inOutWardList':[{'id':1,'type':1,'date':'2024-05-07T10:30:00.000',"
              "'no':'NK000001','productTypes':2,'quantity':5.0,'totalAmount':47000.0,'businessTypeCode':'N5',"
              "'customerName':'Đại lý Minh An','supplierName':''}]}"));
    }

    void aListPageWithoutEntriesOrTotals()
    {
        // None of the page's own keys is required. An absent list reads as an empty one, while
        // absent totals stay null, so "no total" can be told from a total of 0.
        const auto page = read<WarehouseModel>(J("{}"));
        QVERIFY(page);
        QVERIFY(page->inOutWardList.isEmpty());
        QVERIFY(!page->inWardAmount && !page->comId);
        QCOMPARE(rec::toJsonText(WarehouseModel()),
            J("{'comId':null,'fromDate':null,'toDate':null,'inWardAmount':null,'outWardAmount':null,"
              "'inOutWardList':[]}"));
    }

    // One row for each required key. Keys of an entry that are not listed here, such as `date`,
    // `type` and the two names, may be absent.
    void anEntryWithoutARequiredKeyCannotBeRead_data()
    {
        QTest::addColumn<QString>("missing");
        for (const char *key : {"id", "no", "productTypes", "quantity", "totalAmount", "businessTypeCode"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void anEntryWithoutARequiredKeyCannotBeRead()
    {
        QFETCH(QString, missing);
        QJsonObject entry{{"id", 1}, {"no", "NK1"}, {"productTypes", 1}, {"quantity", 1}, {"totalAmount", 1},
            {"businessTypeCode", "N5"}};
        // The complete entry has to read first; this proves that the refusal after the removal
        // comes from the missing key alone.
        QVERIFY(rec::fromJson<InOutWardList>(entry));
        entry.remove(missing);
        QVERIFY(!rec::fromJson<InOutWardList>(entry));
        // One unreadable entry refuses the whole page; it is not skipped to leave a shorter list.
        QVERIFY(!rec::fromJson<WarehouseModel>(QJsonObject{{"inOutWardList", QJsonArray{entry}}}));
    }

    void aDetailReadsItsDefaultsAndWritesItsKeysInOrder()
    {
        // The line carries only its name, so every other value in the expected text is a default:
        // 0 or "" for most keys, but null for `date`, `unitId` and `unitName`.
        const auto doc = read<WarehouseDetailModel>(J("{'id':27,'type':1,'detail':[{'productName':'Sữa tươi'}]}"));
        QVERIFY(doc);
        QCOMPARE(doc->detail.size(), 1);
        QCOMPARE(doc->detail.first().inventoryCount, 0.0);
        QCOMPARE(rec::toJsonText(*doc),
            J("{'id':27,'billId':0,'type':1,'typeDesc':'','date':null,'no':'','supplierName':'','supplierId':0,"
              "'customerName':'','customerId':0,'quantity':0.0,'amount':0.0,'discountAmount':0.0,'costAmount':0.0,"
              "'totalAmount':0.0,'description':'','creator':'','detail':[{'productProductUnitId':0,'position':0,"
              "'quantity':0.0,'unitId':null,'unitPrice':0.0,'amount':0.0,'discountAmount':0.0,'totalAmount':0.0,"
              "'productName':'Sữa tươi','productCode':'','unitName':null,'lotNo':'','productId':0,"
              "'inventoryCount':0.0,'isSelect':false}]}"));
        // Unlike a list entry, a document has no required key: "{}" reads, and equals a
        // default-constructed model.
        const auto bare = read<WarehouseDetailModel>(J("{}"));
        QVERIFY(bare);
        QCOMPARE(*bare, WarehouseDetailModel());
    }

    void aLineWritesItsKeysInOrder()
    {
        // `id` and `imageUrl` are given values so that their absence from the expected text means
        // something; with defaults, a leak of either key could be mistaken for an unset value.
        ProductWarehouseModel line;
        line.id = 9;
        line.position = 1;
        line.unitId = 3;
        line.quantity = 2;
        line.unitPrice = 18000;
        line.amount = 36000;
        line.totalAmount = 36000;
        line.productName = QStringLiteral("Sữa tươi");
        line.productCode = QStringLiteral("ST01");
        line.unitName = QStringLiteral("Hộp");
        line.productId = 34;
        line.productProductUnitId = 341;
        line.inventoryCount = 10;
        line.isSelect = true;
        line.imageUrl = QStringLiteral("https://anh/sua.png");
        QCOMPARE(rec::toJsonText(line),
            J("{'productProductUnitId':341,'position':1,'quantity':2.0,'unitId':3,'unitPrice':18000.0,"
              "'amount':36000.0,'discountAmount':0.0,'totalAmount':36000.0,'productName':'Sữa tươi',"
              "'productCode':'ST01','unitName':'Hộp','lotNo':'','productId':34,'inventoryCount':10.0,"
              "'isSelect':true}"));
        // "id" is read, never written; the picture never travels.
        const auto back = read<ProductWarehouseModel>(rec::toJsonText(line).replace("{", "{\"id\":9,"));
        // The written line is a flat object with a single opening brace, so the replacement adds
        // exactly one `id` key. A brace inside one of the texts set above would be replaced too
        // and spoil the JSON.
        QVERIFY(back);
        QCOMPARE(back->id, 9);
        QCOMPARE(back->imageUrl, QString());
    }

    void aLineFromACatalogueProduct()
    {
        // The purchase and sale prices differ on purpose, so the check on `unitPrice` tells which
        // of them was taken.
        OrderProductMB product;
        product.productName = QStringLiteral("Sữa tươi");
        product.productCode = QStringLiteral("ST01");
        product.unit = QStringLiteral("Hộp");
        product.unitId = 3;
        product.purchasePrice = 15000;
        product.salePrice = 25000;
        product.productId = 34;
        product.productProductUnitId = 341;
        product.inventoryTracking = true;
        product.inventoryCount = 10;
        product.isPrimary = true;
        product.imageUrl = QStringLiteral("https://anh/sua.png");
        const ProductWarehouseModel line = ProductWarehouseModel::mapToProductWarehouseModel(product);
        // A warehouse line takes the purchase price, 15000, not the sale price of 25000. It starts
        // with quantity 0, total 0 and unselected, whatever stock the product has.
        QCOMPARE(line.unitPrice, 15000.0);
        QCOMPARE(line.quantity, 0.0);
        QCOMPARE(QString(line.unitName), QStringLiteral("Hộp"));
        QCOMPARE(qint64(line.unitId), 3);
        QCOMPARE(line.productProductUnitId, 341);
        QVERIFY(line.inventoryTracking && line.isPrimary && !line.isSelect);
        QCOMPARE(line.totalAmount, 0.0);
        // Without a unit: the line's unit goes as null.
        OrderProductMB bare;
        // A default product has neither unit id nor unit name; both must stay null through the
        // mapping and not turn into 0 or "".
        const ProductWarehouseModel none = ProductWarehouseModel::mapToProductWarehouseModel(bare);
        QVERIFY(rec::toJsonText(none).contains("\"unitId\":null"));
        QVERIFY(rec::toJsonText(none).contains("\"unitName\":null"));
    }

    void theOtherBodies()
    {
        // Company first, then document: both are plain numbers, so swapping them would still
        // compile and only the text would show it.
        QCOMPARE(rec::toJsonText(DeleteWareHouseRequest{101, 27}), J("{'comId':101,'rsInoutwardId':27}"));
        QCOMPARE(ApiUrl::urlGetWarehouseDetail(27), QStringLiteral("/api/page/rs-inoutward/by-id/27"));
        WarehouseArguments args;
        args.isImportGoods = false;
        args.idWard = 27;
        args.discountAmount = 5000;
        // This amount is text and keeps its thousands comma through writing, whereas
        // `discountAmount` is a number and is written as 5000.0.
        args.otherAmount = QStringLiteral("2,000");
        args.customerId = 7;
        auto line = std::make_shared<ProductWarehouseModel>();
        line->productProductUnitId = 341;
        args.inOutWardList = {line};
        QCOMPARE(rec::toJsonText(args),
            J("{'isImportGoods':false,'idWard':27,'inOutWardList':[{'productProductUnitId':341,'position':0,"
              "'quantity':0.0,'unitId':null,'unitPrice':0.0,'amount':0.0,'discountAmount':0.0,'totalAmount':0.0,"
              "'productName':'','productCode':'','unitName':null,'lotNo':'','productId':0,'inventoryCount':0.0,"
              "'isSelect':false}],'discountAmount':5000.0,'otherAmount':'2,000','customerId':7}"));
        // Default arguments describe a new receipt: importing is true, and there is no document
        // id, no customer and no line.
        QCOMPARE(rec::toJsonText(WarehouseArguments()),
            J("{'isImportGoods':true,'idWard':null,'inOutWardList':[],'discountAmount':0.0,'otherAmount':'',"
              "'customerId':null}"));
        // This record's keys begin with a capital letter, unlike those of the other records here,
        // and its unset values are written as null.
        DiscountModel d;
        d.customMaxValue = 200000;
        d.currentPercent = 10;
        QCOMPARE(rec::toJsonText(d),
            J("{'CustomMaxValue':200000.0,'CurrentDiscount':null,'CurrentPercent':10.0,'TaxCurrent':null}"));
        // Route arguments are accepted as a map with a real id. An id of 0 gives none, and so does
        // the bare text "27", even though it holds a number.
        QVERIFY(DetailWarehouseArguments::fromVariant(QVariantMap{{"id", 27}, {"businessTypeCode", "N5"}}));
        QVERIFY(!DetailWarehouseArguments::fromVariant(QVariantMap{{"id", 0}}));
        QVERIFY(!DetailWarehouseArguments::fromVariant(QStringLiteral("27")));
    }

    void thePeriodSent_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // With both days empty the range is the whole month of `today`, from its first day at
        // 00:00 to its last at 23:59: 7 May gives 1 to 31 May.
        QTest::newRow("May, none chosen") << ""
                                          << "" << QDate(2024, 5, 7) << "2024-05-01 00:00"
                                          << "2024-05-31 23:59";
        QTest::newRow("February of a leap year") << ""
                                                 << "" << QDate(2024, 2, 10) << "2024-02-01 00:00"
                                                 << "2024-02-29 23:59";
        // `today` is the last day of the year, so a month end worked out through the following
        // month must cross into January and come back to 31 December.
        QTest::newRow("December") << ""
                                  << "" << QDate(2024, 12, 31) << "2024-12-01 00:00"
                                  << "2024-12-31 23:59";
        // Chosen days are read day first, so "07/05/2024" is 7 May, and are sent year first. The
        // same day at both ends still covers 00:00 to 23:59.
        QTest::newRow("one day chosen") << "07/05/2024"
                                        << "07/05/2024" << QDate(2024, 5, 7) << "2024-05-07 00:00"
                                        << "2024-05-07 23:59";
        // Only empty texts fall back to the current month. Texts that cannot be read give empty
        // bounds.
        QTest::newRow("unreadable days") << "7/5"
                                         << "x" << QDate(2024, 5, 7) << ""
                                         << "";
    }
    void thePeriodSent()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QDate, today);
        QFETCH(QString, from);
        QFETCH(QString, to);
        // `today` is passed in rather than taken from the clock, which keeps the month rows valid
        // on whatever day the tests run.
        const WarehousePeriod::Range r = WarehousePeriod::requestRange(start, end, today);
        QCOMPARE(r.from, from);
        QCOMPARE(r.to, to);
    }

    void theDayLabels_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("label");
        QTest::newRow("today") << QDate(2024, 5, 7) << "Hôm nay";
        QTest::newRow("yesterday") << QDate(2024, 5, 6) << "Hôm qua";
        QTest::newRow("2 days") << QDate(2024, 5, 5) << "2 ngày trước";
        // The last relative label: 7 May minus 1 May is 6 days. One day further back, 30 April, is
        // written as a date.
        QTest::newRow("6 days") << QDate(2024, 5, 1) << "6 ngày trước";
        QTest::newRow("7 days") << QDate(2024, 4, 30) << "30/04/2024";
        // A day after the reference has no relative wording and is written as a date as well.
        QTest::newRow("a later day") << QDate(2024, 5, 31) << "31/05/2024";
    }
    void theDayLabels()
    {
        QFETCH(QDate, day);
        QFETCH(QString, label);
        // The reference moment is noon on 7 May 2024 for every row; the rows' distances are
        // counted from it.
        QCOMPARE(WarehousePeriod::dayLabel(day, QDateTime(QDate(2024, 5, 7), QTime(12, 0)), Tr::instance()), label);
    }

    void theTabsFollowEntriesAndPermissions()
    {
        // Stands in for the display entries: every code asked for is active, "NK" comes at
        // position 3 without a name, and any other code at position 1 with one.
        const auto entries = [](const QString &code) -> std::optional<DisplayConfigModel> {
            DisplayConfigModel d;
            d.code = code;
            d.active = true;
            d.position = code == "NK" ? 3 : 1;
            d.displayName = code == "NK" ? QString() : QStringLiteral("Phiếu xuất");
            return d;
        };
        // An empty optional means the permission is not known, which is different from refused:
        // both tabs are still built.
        const auto none = [](const QString &) { return std::optional<bool>(); };
        const QList<WarehouseFilterModel> tabs = WarehouseTabs::build(entries, none, Tr::instance());
        QCOMPARE(tabs.size(), 2);
        // Tabs are ordered by position, not by type, so type 2 at position 1 comes before type 1
        // at position 3.
        QCOMPARE(tabs.at(0), (WarehouseFilterModel{2, "Phiếu xuất", 1}));
        // The "NK" entry has an empty name, so the tab takes its translated default.
        QCOMPARE(tabs.at(1), (WarehouseFilterModel{1, "Nhập kho", 3}));
        // Only "2302" is refused, and the type 2 tab disappears while the other keeps its own
        // position of 3.
        const auto refusedIssues = [](const QString &code) { return std::optional<bool>(code != "2302"); };
        QCOMPARE(WarehouseTabs::build(entries, refusedIssues, Tr::instance()),
            (QList<WarehouseFilterModel>{{1, "Nhập kho", 3}}));
    }
};

// Runs on a QCoreApplication, since nothing here needs a window system. The moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestWarehouseRecords)
#include "tst_warehouserecords.moc"
