// The selling catalogue and the fuel store's pumps: product pages with their group, keyword and
// default filters, the selling line every product answer carries (read with the application's own
// records), topping groups, the look-ups by id, areas and their units, and the token they need.
#include "backendclient.h"
#include "productendpoints.h"
#include "standinbackend.h"
#include "testjson.h"

#include "models/areaordermodel.h"
#include "models/orderproductmb.h"
#include "models/voucherprodgroup.h"
#include "platform/record/recordio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTest>

using namespace qorv::backend;

namespace {
const QString kProducts = QStringLiteral("/api/client/page/product/get-with-paging");
// The paths ending in a slash take an id at their end; the others get their arguments in the query
// or the body.
const QString kToppings = QStringLiteral("/api/client/page/product/get-product-topping/");
const QString kUnitsByIds = QStringLiteral("/api/client/page/product-unit/get-by-ids");
const QString kGroupsByIds = QStringLiteral("/api/client/page/product-group/get-by-ids");
const QString kArea = QStringLiteral("/api/client/page/area/by-id/");
const QString kAreaUnit = QStringLiteral("/api/client/page/area-unit/by-id/");
constexpr qint64 kCafe = 101;
constexpr qint64 kFuel = 102;

// Goes through QVariant so that numbers can be listed as texts too: a feature of 3 becomes "3",
// where a plain toString() on the JSON value would give an empty text.
QStringList values(const QJsonArray &records, const char *key)
{
    QStringList out;
    for (const QJsonValue &v : records)
        out << v.toObject().value(QLatin1String(key)).toVariant().toString();
    return out;
}

// The query the create-order screen sends: every key present, null written as empty.
QUrlQuery productQuery(const QString &extra)
{
    QUrlQuery q(QStringLiteral("page=0&size=20&groupId=&sort=&keyword=&isDefault=false"));
    // Each key in extra replaces the default of that name. Removing it first keeps a key from
    // being sent twice: "page=1" yields page=1 with size 20 and the other defaults unchanged.
    for (const auto &[key, value] : QUrlQuery(extra).queryItems(QUrl::FullyDecoded)) {
        q.removeAllQueryItems(key);
        q.addQueryItem(key, value);
    }
    return q;
}
} // namespace

// Tests the catalogue through HTTP and reads many answers with the application's own record types,
// so a field that the application could not read fails here. Each test logs in with a client of
// its own; the server is shared and reset in between.
class TestBackendCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Also runs between the rows of a data-driven test. The data is reset each time, but the
        // server is started just once and keeps listening afterwards.
        QVERIFY(m_backend.reset());
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
    }

    // Each row gives the store whose token is used, the changes to the default query, the total of
    // matches, the length of the page and the codes it starts with.
    void productPage_data()
    {
        QTest::addColumn<qint64>("company");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("leading"); ///< the first codes of the page, in order

        // The total of 58 counts all matching lines, not those on the page. Units are separate
        // lines, so CF02 and CF02-2 count as two.
        QTest::newRow("first page") << kCafe << QString() << 58 << 20 << QStringList{"CF01", "CF02", "CF02-2", "CF03"};
        QTest::newRow("second page") << kCafe << "page=1" << 58 << 20 << QStringList{"TS07", "TS08"};
        // Pages 0 and 1 take 40 of the 58 lines, which leaves 18.
        QTest::newRow("third page is the last") << kCafe << "page=2" << 58 << 18 << QStringList{"BN05", "BN06", "AN01"};
        // A page past the end is no error: it is empty, and the total stays 58.
        QTest::newRow("past the end") << kCafe << "page=3" << 58 << 0 << QStringList{};
        // A negative page is read as page 0 and a size of 0 as the default size of 10, so the
        // request still succeeds.
        QTest::newRow("negative page and no size: the first ten")
            << kCafe << "page=-1&size=0" << 58 << 10 << QStringList{"CF01"};
        // CF12 is found next to the TS codes, as the search covers all groups when no group is
        // given.
        QTest::newRow("keyword without accents")
            << kCafe << "keyword=tra sua" << 5 << 5 << QStringList{"CF12", "TS05", "TS06", "TS07", "TS08"};
        // The blanks around the keyword are cut and its case ignored, but the blank between the
        // two words remains part of the search.
        QTest::newRow("keyword with capitals and blanks")
            << kCafe << "keyword=  BÁNH SU  " << 2 << 2 << QStringList{"BN03", "BN03-2"};
        QTest::newRow("keyword đ") << kCafe << "keyword=duong den" << 1 << 1 << QStringList{"TS05"};
        // The keyword is matched inside the code: "cf1" is in CF10, CF11 and CF12 but not in CF01.
        QTest::newRow("keyword in the code") << kCafe << "keyword=cf1" << 3 << 3 << QStringList{"CF10", "CF11", "CF12"};
        // The barcode belongs to one unit, so CF02-2 is found without its sibling CF02.
        QTest::newRow("keyword in the barcode") << kCafe << "keyword=8938505970021" << 1 << 1 << QStringList{"CF02-2"};
        QTest::newRow("group") << kCafe << "groupId=4" << 8 << 8
                               << QStringList{"BN01", "BN02", "BN02-2", "BN03", "BN03-2", "BN04", "BN05", "BN06"};
        // The size of 50 puts the whole group on one page, so count and page length agree.
        QTest::newRow("a product of two groups, in the first")
            << kCafe << "groupId=1&size=50" << 13 << 13 << QStringList{"CF01", "CF02", "CF02-2"};
        QTest::newRow("a product of two groups, in the second")
            << kCafe << "groupId=2&size=50" << 12 << 12 << QStringList{"CF12", "TS01", "TS01-2"};
        // Both 0 and the text "null" mean no group filter, just like the empty value in the
        // default query.
        QTest::newRow("group 0 is every group") << kCafe << "groupId=0" << 58 << 20 << QStringList{"CF01"};
        QTest::newRow("group null is every group") << kCafe << "groupId=null" << 58 << 20 << QStringList{"CF01"};
        // The two filters are combined: a line must be in the group and match the keyword.
        QTest::newRow("group and keyword")
            << kCafe << "groupId=2&keyword=sua" << 5 << 5 << QStringList{"CF12", "TS05", "TS06", "TS07", "TS08"};
        // Group 7 belongs to the fuel store. From the café it yields an empty page with a true
        // status, not a refusal.
        QTest::newRow("another store's group") << kCafe << "groupId=7" << 0 << 0 << QStringList{};
        QTest::newRow("another store's product") << kCafe << "keyword=xăng" << 0 << 0 << QStringList{};
        // The sort works on the price of each unit line: HC01 at 320000 comes before BN03-2 at
        // 110000, although the latter is the second unit of its product.
        QTest::newRow("sorted by price, descending")
            << kCafe << "sort=salePrice,desc&size=4" << 58 << 4 << QStringList{"HC01", "BN03-2", "TS01-2", "BN02-2"};
        // Without the isDefault flag, even a keyword naming the exact code does not bring up a
        // default product.
        QTest::newRow("default products are not on the grid") << kCafe << "keyword=SPCK" << 0 << 0 << QStringList{};
        QTest::newRow("default products") << kCafe << "isDefault=true" << 3 << 3 << QStringList{"SP1", "SPCK", "SPGC"};
        QTest::newRow("fuel store") << kFuel << QString() << 5 << 5 << QStringList{"X95", "E5", "DO", "NX1", "NO4"};
        QTest::newRow("fuel store's default products")
            << kFuel << "isDefault=true" << 3 << 3 << QStringList{"SP1", "SPCK", "SPGC"};
    }

    void productPage()
    {
        QFETCH(qint64, company);
        QFETCH(QString, query);
        QFETCH(int, count);
        QFETCH(int, size);
        QFETCH(QStringList, leading);

        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), company));
        // The path and query carry no store, so the token alone decides whose products are listed.
        const Answer a = client.get(kProducts, productQuery(query));
        QCOMPARE(a.status, 200);
        const QJsonObject o = a.json();
        QVERIFY(o.value("status").toBool());
        // The count is the total over all pages, while the length of the code list below is this
        // page: for the second page, 58 and 20.
        QCOMPARE(o.value("count").toInt(), count);
        const QStringList codes = values(o.value("data").toArray(), "productCode");
        QCOMPARE(codes.size(), size);
        // Compares just the first codes of the page, so a row can prove the order without listing
        // all 20 lines.
        QCOMPARE(codes.mid(0, leading.size()), leading);
        // Checks the store on each line, so a single product leaking in from the other store fails
        // the row.
        for (const QJsonValue &line : o.value("data").toArray())
            QCOMPARE(line.toObject().value("comId").toInteger(), company);
    }

    void productPageWithoutTheOptionalKeys()
    {
        // A bare page request: every group, no default products, the first ten.
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("thungan.giobien"), kCafe));
        const QJsonObject o = client.get(kProducts).json();
        // The same 58 lines as with the full query, but cut to the default page size of 10 instead
        // of the screen's 20.
        QCOMPARE(o.value("count").toInt(), 58);
        QCOMPARE(o.value("data").toArray().size(), 10);
    }

    // These values cannot be read as the expected type, so the request gets a 400. That differs
    // from size=0 or groupId=null, which are readable and fall back to a default.
    void productPageRefusesValuesOfTheWrongKind_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("group id") << "groupId=abc";
        QTest::newRow("default flag") << "isDefault=yes";
        QTest::newRow("page") << "page=first";
        QTest::newRow("size") << "size=2.5";
    }

    void productPageRefusesValuesOfTheWrongKind()
    {
        QFETCH(QString, query);
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), kCafe));
        const Answer a = client.get(kProducts, productQuery(query));
        // The 400 also names the requested path in its JSON body, which the next check relies on.
        QCOMPARE(a.status, 400);
        QCOMPARE(a.json().value("path").toString(), kProducts);
    }

    // Each row is one unit of a product with the values its line must carry. The rows together
    // cover several VAT rates, tracked and untracked stock, a product without a group, a topping
    // and the fuel store.
    void sellingLine_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("unitId"); ///< the product unit
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("price");
        QTest::addColumn<int>("vatRate");
        QTest::addColumn<bool>("tracked");
        QTest::addColumn<double>("stock");
        QTest::addColumn<QString>("group"); ///< the first group's name; empty: none
        QTest::addColumn<bool>("toppings");
        QTest::addColumn<bool>("isTopping");

        QTest::newRow("coffee, 8%, with toppings")
            << "CF01" << qint64(11) << "Ly" << 25000.0 << 8 << false << 0.0 << "Cà phê" << true << false;
        // A second unit has its own id, unit name and price, but shares the group and toppings of
        // the product.
        QTest::newRow("the second unit of a product")
            << "CF02-2" << qint64(22) << "Chai" << 79000.0 << 8 << false << 0.0 << "Cà phê" << true << false;
        QTest::newRow("5%") << "ST06" << qint64(281) << "Ly" << 35000.0 << 5 << false << 0.0 << "Sinh tố - Nước ép"
                            << false << false;
        // A rate of -1 marks goods outside VAT, which is different from the 0 of the row for AN03.
        QTest::newRow("not subject to VAT")
            << "ST07" << qint64(291) << "Quả" << 30000.0 << -1 << false << 0.0 << "Sinh tố - Nước ép" << false << false;
        QTest::newRow("0%") << "AN03" << qint64(411) << "Đĩa" << 15000.0 << 0 << false << 0.0 << "Đồ ăn nhẹ" << false
                            << false;
        QTest::newRow("10%, tracked stock")
            << "AN05" << qint64(431) << "Hộp" << 45000.0 << 10 << true << 7.0 << "Đồ ăn nhẹ" << false << false;
        QTest::newRow("small stock of a box")
            << "BN03-2" << qint64(352) << "Hộp" << 110000.0 << 8 << true << 3.0 << "Bánh ngọt" << false << false;
        // The stock is 2.5 kilograms, so it has to stay a double all the way. An empty group text
        // means that the line has no group.
        QTest::newRow("fractional stock, no group")
            << "HC01" << qint64(531) << "Kg" << 320000.0 << 5 << true << 2.5 << QString() << false << false;
        QTest::newRow("a topping with tracked stock")
            << "TP05" << qint64(491) << "Phần" << 8000.0 << 8 << true << 4.0 << "Topping" << false << true;
        QTest::newRow("fuel by the litre")
            << "X95" << qint64(611) << "Lít" << 23450.0 << 10 << false << 0.0 << "Xăng" << false << false;
    }

    void sellingLine()
    {
        QFETCH(QString, code);
        QFETCH(qint64, unitId);
        QFETCH(QString, unit);
        QFETCH(double, price);
        QFETCH(int, vatRate);
        QFETCH(bool, tracked);
        QFETCH(double, stock);
        QFETCH(QString, group);
        QFETCH(bool, toppings);
        QFETCH(bool, isTopping);

        BackendClient client(m_backend.baseUrl());
        // Unit 611 is the one row of the fuel store. A token of the wrong store would leave the
        // unit out of the answer, and the size check below would fail.
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), unitId == 611 ? kFuel : kCafe));
        // Asks for the unit by id, which returns one line without paging or filters.
        const QJsonObject o
            = client.post(kUnitsByIds, QJsonDocument(QJsonObject{{"ids", QJsonArray{unitId}}}).toJson()).json();
        QCOMPARE(o.value("data").toArray().size(), 1);
        const QJsonObject json = o.value("data").toArray().first().toObject();
        // The stand-in's own keys stay home; a product of the catalogue is no bill line yet.
        QVERIFY(!json.contains("groupIds"));
        QVERIFY(!json.contains("id"));

        QString error;
        // fromJson yields no value when the JSON does not fit the record and puts the reason into
        // error, which the next line prints.
        const std::optional<qorv::OrderProductMB> line = qorv::rec::fromJson<qorv::OrderProductMB>(json, &error);
        QVERIFY2(line, qPrintable(error));
        QCOMPARE(line->productCode, code);
        QCOMPARE(line->productProductUnitId, unitId);
        QCOMPARE(line->unit.value_or(QString()), unit);
        QCOMPARE(line->salePrice, price);
        // The fallback of -1 is no price in the rows, so a missing unit price fails.
        QCOMPARE(line->unitPrice.value_or(-1), price); // no unit price of its own: the sale price
        QCOMPARE(line->vatRate, vatRate);
        QCOMPARE(line->inventoryTracking, tracked);
        QCOMPARE(line->inventoryCount, stock);
        QCOMPARE(line->groups.isEmpty() ? QString() : line->groups.first().name, group);
        // The group id must be set exactly when a group is expected, and then equal the id of the
        // first group in the list.
        QCOMPARE(line->groupId.has_value(), !group.isEmpty());
        if (line->groupId)
            QCOMPARE(*line->groupId, *line->groups.first().id);
        QCOMPARE(line->haveTopping, toppings);
        QCOMPARE(line->isTopping, isTopping);
        QCOMPARE(line->isDefault, false);
        QCOMPARE(line->feature, int(qorv::OrderProductMB::Goods));
        // The record's id stays unset, matching the check above that the JSON has no such key.
        QVERIFY(!line->id);
    }

    void everyAnsweredLineReadsAsAnOrderLine_data()
    {
        QTest::addColumn<qint64>("company");
        QTest::addColumn<QString>("isDefault");
        QTest::newRow("café") << kCafe << "false";
        QTest::newRow("café's default products") << kCafe << "true";
        QTest::newRow("fuel store") << kFuel << "false";
        QTest::newRow("fuel store's default products") << kFuel << "true";
    }

    void everyAnsweredLineReadsAsAnOrderLine()
    {
        QFETCH(qint64, company);
        QFETCH(QString, isDefault);
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), company));
        // A size of 100 is more than the 58 café lines, so one page holds the whole catalogue and
        // no line escapes the check.
        const QJsonObject o = client.get(kProducts, productQuery("size=100&isDefault=" + isDefault)).json();
        // Needed because the loop below would pass without checking anything if the list were
        // empty.
        QVERIFY(!o.value("data").toArray().isEmpty());
        QSet<qint64> unitIds;
        for (const QJsonValue &v : o.value("data").toArray()) {
            QString error;
            const std::optional<qorv::OrderProductMB> line = qorv::rec::fromJson<qorv::OrderProductMB>(v, &error);
            QVERIFY2(line, qPrintable(error));
            QCOMPARE(line->isDefault, isDefault == QLatin1String("true"));
            QVERIFY(!line->productName.isEmpty());
            // The unit id has to be unique in the list: two lines sharing one would be the same
            // unit answered twice.
            QVERIFY(!unitIds.contains(line->productProductUnitId));
            unitIds.insert(line->productProductUnitId);
        }
    }

    void groupListsReadAsProductGroups_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("names");
        // Both paths must give the same six groups in this order; the groups of the fuel store are
        // not among them.
        const QStringList all{"Cà phê", "Trà & Trà sữa", "Sinh tố - Nước ép", "Bánh ngọt", "Đồ ăn nhẹ", "Topping"};
        QTest::newRow("the category bar's list") << "/api/client/page/product-group/get-all-for-offline" << all;
        QTest::newRow("a page of the group sheet")
            << "/api/client/page/product-group/get-with-paging?page=0&size=20&sort=&keyword=" << all;
    }

    void groupListsReadAsProductGroups()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, names);
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("thungan.giobien"), kCafe));
        // The row writes path and query as one text, but the client takes them separately, so QUrl
        // splits them here.
        const QUrl url(path);
        const QJsonObject o = client.get(url.path(), QUrlQuery(url.query())).json();
        QStringList got;
        for (const QJsonValue &v : o.value("data").toArray()) {
            QString error;
            const std::optional<qorv::ProductGroups> group = qorv::rec::fromJson<qorv::ProductGroups>(v, &error);
            QVERIFY2(group, qPrintable(error));
            // Makes sure that each group is the café's own before its name is collected.
            QCOMPARE(group->comId, kCafe);
            got << group->name;
        }
        QCOMPARE(got, names);
    }

    void defaultProducts()
    {
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("thungan.giobien"), kCafe));
        const QJsonArray lines = client.get(kProducts, productQuery("isDefault=true")).json().value("data").toArray();
        QCOMPARE(values(lines, "productCode"), (QStringList{"SP1", "SPCK", "SPGC"}));
        // The voucher and order-discount carriers are of kind 3, the tax-reduction note of kind 4.
        QCOMPARE(values(lines, "feature"), (QStringList{"3", "3", "4"}));
        // The flag must be on each line itself, since a reader of the list tells these carriers
        // apart from ordinary goods by it.
        for (const QJsonValue &line : lines)
            QVERIFY(line.toObject().value("isDefault").toBool());
    }

    void productToppings_data()
    {
        QTest::addColumn<int>("productId");
        QTest::addColumn<QStringList>("groups");   ///< "name (required)" or "name"
        QTest::addColumn<QStringList>("toppings"); ///< the codes of each group, "|" between groups

        // TP01 appears in both groups: a topping may belong to several, and each group lists it in
        // full.
        QTest::newRow("milk tea: one required, one optional")
            << 17 << QStringList{"Chọn trân châu (bắt buộc)", "Topping thêm"}
            << QStringList{"TP01 TP02 TP03", "TP01 TP04 TP05 TP06"};
        QTest::newRow("three groups") << 12 << QStringList{"Chọn trân châu (bắt buộc)", "Topping thêm", "Kem & shot"}
                                      << QStringList{"TP01 TP02 TP03", "TP01 TP04 TP05 TP06", "TP06 TP07 TP08"};
        QTest::newRow("coffee: one optional group") << 1 << QStringList{"Kem & shot"} << QStringList{"TP06 TP07 TP08"};
        // A product without topping groups is a success with an empty list, unlike an unknown
        // product, which is refused.
        QTest::newRow("a cake: none") << 33 << QStringList{} << QStringList{};
    }

    void productToppings()
    {
        QFETCH(int, productId);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, toppings);

        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("thungan.giobien"), kCafe));
        const Answer a = client.get(kToppings + QString::number(productId));
        QCOMPARE(a.status, 200);
        const QJsonObject o = a.json();
        QVERIFY(o.value("status").toBool());
        // The count is the number of groups, not of toppings: product 17 gives 2, although seven
        // toppings are listed under them.
        QCOMPARE(o.value("count").toInt(), groups.size());
        QStringList gotGroups;
        QStringList gotToppings;
        for (const QJsonValue &v : o.value("data").toArray()) {
            const QJsonObject g = v.toObject();
            QVERIFY(g.value("isGroupTopping").toBool());
            QVERIFY(g.value("id").toInt() > 0);
            // Folds the name and the required flag into one text, so a wrong flag shows up in the
            // comparison of the names.
            gotGroups << g.value("name").toString()
                    + (g.value("requiredOptional").toBool() ? QStringLiteral(" (bắt buộc)") : QString());
            QStringList codes;
            for (const QJsonValue &p : g.value("products").toArray()) {
                QString error;
                const std::optional<qorv::OrderProductMB> topping
                    = qorv::rec::fromJson<qorv::OrderProductMB>(p, &error);
                QVERIFY2(topping, qPrintable(error));
                QVERIFY(topping->isTopping);
                codes << topping->productCode;
            }
            // One entry per group with its codes parted by blanks, the form in which the rows
            // state them.
            gotToppings << codes.join(QLatin1Char(' '));
        }
        QCOMPARE(gotGroups, groups);
        QCOMPARE(gotToppings, toppings);
    }

    // Four ids that are no selling product of the café: one of the fuel store, one that does not
    // exist, the 0 of a line without product, and a default product.
    void toppingsOfAnUnknownProduct_data()
    {
        QTest::addColumn<int>("productId");
        QTest::newRow("another store's product") << 61;
        QTest::newRow("no such product") << 999;
        QTest::newRow("a line without product id") << 0;
        QTest::newRow("a default product") << 90;
    }

    void toppingsOfAnUnknownProduct()
    {
        QFETCH(int, productId);
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), kCafe));
        const QJsonObject o = client.get(kToppings + QString::number(productId)).json();
        // The refusal is in the answer's status and code, so the client has to look there to tell
        // it from a product without toppings.
        QCOMPARE(o.value("status").toBool(), false);
        QCOMPARE(o.value("message").toArray().first().toObject().value("code").toString(), QStringLiteral("NOT_FOUND"));
    }

    // Inserts the group straight into the server's collection, past the HTTP endpoints. Product 33
    // has no toppings in the starting data, so what is found below comes from this insert; the
    // next init() removes it again.
    void toppingGroupsFollowTheState()
    {
        // A topping group linked to a cake afterwards: the cake now has toppings, on every answer.
        m_backend.collection(ProductEndpoints::toppingGroupCollection)
            ->insert(QJsonDocument::fromJson(J("{'id':9,'comId':101,'name':'Sốt thêm','requiredOptional':false,"
                                               "'toppingIds':[511],'productIds':[33]}"))
                         .object());
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), kCafe));
        const QJsonArray cakes = client.get(kProducts, productQuery("keyword=tiramisu")).json().value("data").toArray();
        QCOMPARE(cakes.size(), 1);
        // The flag on the product line must follow the new group, so it cannot be a value fixed
        // when the data was loaded.
        QVERIFY(cakes.first().toObject().value("haveTopping").toBool());
        const QJsonArray groups = client.get(kToppings + QStringLiteral("33")).json().value("data").toArray();
        QCOMPARE(values(groups, "name"), QStringList{"Sốt thêm"});
    }

    void productUnitsByIds_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("codes");

        // Unit 611 is the fuel store's and is dropped without an error. The other two come back as
        // 531 then 22, the order of the request and not that of their ids.
        QTest::newRow("in the order asked, another store's left out")
            << J("{'ids':[531,611,22],'comId':101}") << QStringList{"HC01", "CF02-2"};
        QTest::newRow("repeats once") << J("{'ids':[11,21,11],'comId':101}") << QStringList{"CF01", "CF02"};
        // A number written as text is accepted, while a text such as 'x' gets a 400 in the test of
        // bad bodies.
        QTest::newRow("ids as texts") << J("{'ids':['11'],'comId':101}") << QStringList{"CF01"};
        // The request claims store 102, but the token is of the café, so fuel unit 611 stays out.
        QTest::newRow("the token's store, whatever comId says") << J("{'ids':[611],'comId':102}") << QStringList{};
        // A body without the list is read as asking for nothing and succeeds, in contrast to no
        // body at all, which is a 400.
        QTest::newRow("no ids") << J("{'comId':101}") << QStringList{};
        // Default products are kept off the grid but can still be fetched by id.
        QTest::newRow("a default product by its id") << J("{'ids':[901]}") << QStringList{"SP1"};
    }

    void productUnitsByIds()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, codes);
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), kCafe));
        const Answer a = client.post(kUnitsByIds, body);
        QCOMPARE(a.status, 200);
        QVERIFY(a.json().value("status").toBool());
        QCOMPARE(values(a.json().value("data").toArray(), "productCode"), codes);
        // Counts what was found and not what was asked: three ids with a repeat give 2.
        QCOMPARE(a.json().value("count").toInt(), codes.size());
    }

    void lookUpsByIdsRefuseABadBody_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("units: ids not a list") << kUnitsByIds << J("{'ids':11}");
        QTest::newRow("units: an id not a number") << kUnitsByIds << J("{'ids':[11,'x']}");
        // The comId does not choose the store, yet it must still be a number.
        QTest::newRow("units: comId not a number") << kUnitsByIds << J("{'ids':[11],'comId':'café'}");
        QTest::newRow("units: no body") << kUnitsByIds << QByteArray();
        // An id must be whole; 1.5 is refused and not rounded.
        QTest::newRow("groups: an id with a fraction") << kGroupsByIds << J("{'ids':[1.5]}");
        QTest::newRow("groups: a list for a body") << kGroupsByIds << J("[1,2]");
    }

    void lookUpsByIdsRefuseABadBody()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), kCafe));
        const Answer a = client.post(path, body);
        QCOMPARE(a.status, 400);
        // The error body repeats the path that was called, for both look-ups.
        QCOMPARE(a.json().value("path").toString(), path);
    }

    void groupsByIds_data()
    {
        QTest::addColumn<qint64>("company");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("groups");    ///< "name: number of products"
        QTest::addColumn<QString>("firstProducts"); ///< the codes of the first group's products

        // Group 4 is asked twice and answered once; group 7 belongs to the fuel store and is left
        // out. Its 8 products are unit lines, with BN02 and BN02-2 counted apart.
        QTest::newRow("repeats once, another store's left out")
            << kCafe << J("{'ids':[4,4,7],'comId':101}") << QStringList{"Bánh ngọt: 8"}
            << "BN01 BN02 BN02-2 BN03 BN03-2 BN04 BN05 BN06";
        // Group 2 is answered before group 1 because it was asked first, so the product codes are
        // those of group 2.
        QTest::newRow("in the order asked")
            << kCafe << J("{'ids':[2,1],'comId':101}") << QStringList{"Trà & Trà sữa: 12", "Cà phê: 13"}
            << "CF12 TS01 TS01-2 TS02 TS03 TS04 TS05 TS06 TS07 TS08 TS09 TS10";
        QTest::newRow("fuel") << kFuel << J("{'ids':[7],'comId':102}") << QStringList{"Xăng: 2"} << "X95 E5";
        QTest::newRow("none") << kCafe << J("{'ids':[],'comId':101}") << QStringList{} << QString();
    }

    void groupsByIds()
    {
        QFETCH(qint64, company);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, groups);
        QFETCH(QString, firstProducts);

        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), company));
        const QJsonObject o = client.post(kGroupsByIds, body).json();
        QVERIFY(o.value("status").toBool());
        QStringList got;
        QString gotFirst;
        for (const QJsonValue &v : o.value("data").toArray()) {
            QString error;
            // Read with the voucher's record type, so this also proves that the answer fits the
            // voucher code's view of a group.
            const std::optional<qorv::VoucherProdGroup> group = qorv::rec::fromJson<qorv::VoucherProdGroup>(v, &error);
            QVERIFY2(group, qPrintable(error));
            got << QStringLiteral("%1: %2").arg(group->name).arg(group->products.size());
            // Stays empty until a group has given its codes, so just the first group's products
            // are collected; with no group at all it stays empty, as the last row expects.
            if (gotFirst.isEmpty()) {
                QStringList codes;
                for (const auto &p : group->products)
                    codes << p->productCode;
                gotFirst = codes.join(QLatin1Char(' '));
            }
        }
        QCOMPARE(got, groups);
        QCOMPARE(gotFirst, firstProducts);
    }

    void pumpsOfTheFuelStoresArea()
    {
        BackendClient client(m_backend.baseUrl());
        // The fuel cashier's session names area 9002 by the store's reference id.
        QCOMPARE(m_backend.store().company(kFuel)->refId.value_or(0), 9002);
        client.setToken(m_backend.login(QStringLiteral("thungan.baichay"), kFuel));
        const QJsonObject o = client.get(kArea + QStringLiteral("9002")).json();
        QVERIFY(o.value("status").toBool());
        QString error;
        const std::optional<qorv::AreaOrderModel> area
            = qorv::rec::fromJson<qorv::AreaOrderModel>(o.value("data"), &error);
        QVERIFY2(area, qPrintable(error));
        QCOMPARE(area->id, 9002);
        QCOMPARE(area->comId, kFuel);
        QCOMPARE(area->name, QStringLiteral("Đảo bơm số 1"));
        QVERIFY(area->createTime.isValid());
        QStringList pumps;
        for (const qorv::AreaTableModel &pump : area->units) {
            QCOMPARE(pump.areaId.value_or(0), 9002);
            QCOMPARE(pump.areaName.value_or(QString()), area->name);
            // Must come before the checks below, which read through the product; a pump without
            // one would otherwise be dereferenced empty.
            QVERIFY(pump.product);
            QCOMPARE(pump.product->productProductUnitId, pump.productProductUnitId);
            QCOMPARE(pump.product->unit.value_or(QString()), QStringLiteral("Lít"));
            // Joins pump, product and price into one text, so a single comparison covers the
            // binding and the order of all the pumps.
            pumps << QStringLiteral("%1: %2 %3")
                         .arg(pump.areaUnitName.value_or(QString()), pump.product->productName)
                         .arg(pump.product->unitPrice.value_or(0));
        }
        // Pumps 1 and 4 sell the same fuel at the same price: several pumps may share one product
        // unit.
        QCOMPARE(pumps,
            (QStringList{"Cột bơm 1: Xăng RON 95-III 23450", "Cột bơm 2: Xăng E5 RON 92-II 22380",
                "Cột bơm 3: Dầu DO 0,05S-II 20950", "Cột bơm 4: Xăng RON 95-III 23450"}));
    }

    void onePump_data()
    {
        QTest::addColumn<int>("unitId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("areaName");
        QTest::addColumn<qint64>("productUnitId"); ///< 0: the pump has no product
        QTest::newRow("bound to a product") << 9101 << "Cột bơm 1"
                                            << "Đảo bơm số 1" << qint64(611);
        QTest::newRow("of the second area") << 9105 << "Cột bơm 5"
                                            << "Đảo bơm số 2" << qint64(631);
        // A pump may have no product. Its product unit id is then 0 and the product itself is
        // absent.
        QTest::newRow("without a product") << 9106 << "Cột bơm 6"
                                           << "Đảo bơm số 2" << qint64(0);
    }

    void onePump()
    {
        QFETCH(int, unitId);
        QFETCH(QString, name);
        QFETCH(QString, areaName);
        QFETCH(qint64, productUnitId);
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("thungan.baichay"), kFuel));
        const QJsonObject o = client.get(kAreaUnit + QString::number(unitId)).json();
        QVERIFY(o.value("status").toBool());
        QString error;
        const std::optional<qorv::AreaTableModel> pump
            = qorv::rec::fromJson<qorv::AreaTableModel>(o.value("data"), &error);
        QVERIFY2(pump, qPrintable(error));
        QCOMPARE(pump->areaUnitId.value_or(0), unitId);
        QCOMPARE(pump->areaUnitName.value_or(QString()), name);
        QCOMPARE(pump->areaName.value_or(QString()), areaName);
        // The id and the embedded product have to agree: with 0 there is no product, and with 611
        // there is one carrying the same id.
        QCOMPARE(pump->productProductUnitId, productUnitId);
        QCOMPARE(bool(pump->product), productUnitId != 0);
        if (pump->product)
            QCOMPARE(pump->product->productProductUnitId, productUnitId);
    }

    // The first two rows exist, but in the fuel store; the third exists nowhere. All must give the
    // same answer, so a café session cannot tell the cases apart.
    void areasOfAnotherStoreAreNotFound_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("area") << kArea + QStringLiteral("9002");
        QTest::newRow("pump") << kAreaUnit + QStringLiteral("9101");
        QTest::newRow("no such area") << kArea + QStringLiteral("1");
    }

    void areasOfAnotherStoreAreNotFound()
    {
        QFETCH(QString, path);
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("thungan.giobien"), kCafe));
        const QJsonObject o = client.get(path).json();
        QCOMPARE(o.value("status").toBool(), false);
        QCOMPARE(o.value("message").toArray().first().toObject().value("code").toString(), QStringLiteral("NOT_FOUND"));
        // The refusal must not carry the record along with its message.
        QVERIFY(!o.contains("data"));
    }

    void everyEndpointNeedsTheToken_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        // Six endpoints with their methods. The paths are ones that other tests here use with a
        // valid token, so a refusal comes from the token and not from the path.
        QTest::newRow("products") << QByteArray("GET") << kProducts;
        QTest::newRow("toppings") << QByteArray("GET") << kToppings + QStringLiteral("17");
        QTest::newRow("units by ids") << QByteArray("POST") << kUnitsByIds;
        QTest::newRow("groups by ids") << QByteArray("POST") << kGroupsByIds;
        QTest::newRow("area") << QByteArray("GET") << kArea + QStringLiteral("9002");
        QTest::newRow("pump") << QByteArray("GET") << kAreaUnit + QStringLiteral("9101");
    }

    void everyEndpointNeedsTheToken()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        BackendClient client(m_backend.baseUrl());
        client.setToken(QStringLiteral("not-a-token"));
        // The POST requests get a well-formed body, so the expected 401 cannot be confused with
        // the 400 of a bad body.
        const Answer a = client.send(method, path, method == "POST" ? J("{'ids':[11]}") : QByteArray());
        QCOMPARE(a.status, 401);
        QCOMPARE(a.json().value("path").toString(), path);
        QVERIFY(!a.json().contains("data"));
    }

private:
    // Lives as long as the test object, so the server and its address stay the same from test to
    // test while init() resets the data.
    StandInBackend m_backend;
};

// Needs no display, as a QCoreApplication runs the tests; the moc include after it belongs to the
// Q_OBJECT class in this .cpp file.
QTEST_GUILESS_MAIN(TestBackendCatalogue)
#include "tst_backend_catalogue.moc"
