// The processing-area endpoints of the stand-in: the seeded kitchen and bar agree with the areas
// the products carry, the list's search and filters, one area with its product units, the
// catalogue of units, and the create, update and delete with the refusals of the back-end; the
// products follow every change, so the selling lines and the kitchen see the same areas.
#include "backendclient.h"
#include "processingareaendpoints.h"
#include "productendpoints.h"
#include "standinbackend.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
const QString kPage = QStringLiteral("/api/client/page/processing-area/get-with-paging");
const QString kFind = QStringLiteral("/api/client/page/processing-area/find/");
const QString kCatalogue = QStringLiteral("/api/client/page/product-processing-area/get-with-paging");
const QString kCreate = QStringLiteral("/api/client/page/processing-area/create");
const QString kUpdate = QStringLiteral("/api/client/page/processing-area/update");
const QString kDelete = QStringLiteral("/api/client/page/processing-area/delete/");

// Keeps the order of the answer, so comparing with a list of names checks the sorting too.
QStringList names(const QJsonArray &records)
{
    QStringList out;
    for (const QJsonValue &v : records)
        out << v.toObject().value(QLatin1String("name")).toString();
    return out;
}

// Collects the ids of the product units. A record without the field would show up as 0 and spoil
// the comparison.
QList<qint64> unitIds(const QJsonArray &records)
{
    QList<qint64> out;
    for (const QJsonValue &v : records)
        out << v.toObject().value(QLatin1String("productProductUnitId")).toInteger();
    return out;
}

// Takes pairs and not a map, so the parameters go out in the order written.
QUrlQuery query(const QList<QPair<QString, QString>> &items)
{
    QUrlQuery q;
    for (const auto &[key, value] : items)
        q.addQueryItem(key, value);
    return q;
}

QByteArray body(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
} // namespace

// An area is known in two places: the processing-area endpoints list its units, and each product
// record carries the area's id and name. The tests change areas through the endpoints and then
// check both sides, using unitsOf() for the first and productArea() or productAreaName() for the
// second. init() brings back the seed and a client logged in to store 101, so each test starts
// with the kitchen (1) and the bar (2).
class TestBackendProcessingAreas : public QObject
{
    Q_OBJECT

    StandInBackend server;
    // Made anew before each test, which undoes the change of token in anotherStoresIdIsRefused().
    std::unique_ptr<BackendClient> client;

    // Without a query the store comes from the token. A refused request gives an empty array here,
    // so tests that expect a refusal read status instead.
    QJsonArray areas(const QUrlQuery &q = {})
    {
        return client->get(kPage, q).json().value(QStringLiteral("data")).toArray();
    }
    // The data of an area has two parts, the area itself under processingArea and its units in a
    // list beside it.
    QJsonObject area(qint64 id)
    {
        return client->get(kFind + QString::number(id)).json().value(QStringLiteral("data")).toObject();
    }
    QJsonArray unitsOf(qint64 id)
    {
        return area(id).value(QStringLiteral("processingAreaProductItemResponses")).toArray();
    }
    /// The area the product unit `id` carries, as the selling lists read it (0: none).
    qint64 productArea(qint64 id)
    {
        // Reads the record past the endpoints. A product without an area gives 0 and a product
        // that does not exist gives -1, so a wrong id in a test is not mistaken for a unit in no
        // area.
        const auto p = server.collection(ProductEndpoints::productCollection)->get(101, id);
        return p ? p->value(QStringLiteral("processingArea")).toObject().value(QStringLiteral("id")).toInteger(0) : -1;
    }
    // The name is stored on the product as well as the id, so renaming an area has to reach its
    // products.
    QString productAreaName(qint64 id)
    {
        const auto p = server.collection(ProductEndpoints::productCollection)->get(101, id);
        return p ? p->value(QStringLiteral("processingArea")).toObject().value(QStringLiteral("name")).toString()
                 : QString();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(server.start()); }
    void init()
    {
        QVERIFY(server.reset());
        client = std::make_unique<BackendClient>(server.baseUrl());
        // The login follows the reset, so the token belongs to the state the test will work on.
        client->setToken(server.login(QStringLiteral("minhkhoa"), 101));
    }

    void theKitchenAndTheBarHoldWhatTheProductsSay()
    {
        const QJsonArray list = areas(query({{"comId", "101"}, {"page", "0"}, {"size", "10"}}));
        QCOMPARE(names(list), (QStringList{"Bếp", "Quầy bar"}));
        QCOMPARE(list[0].toObject().value("setting").toInt(), 1);
        QCOMPARE(list[0].toObject().value("active").toInt(), 1);
        // Every unit an area lists names it, and every product naming it is listed.
        for (const qint64 id : {1, 2}) {
            const QJsonArray units = unitsOf(id);
            // With no units the loop below would check nothing and pass, and so would a count of 0
            // against 0.
            QVERIFY(!units.isEmpty());
            for (const QJsonValue &v : units) {
                // First direction: each listed unit names this area, in the answer and in its
                // product record.
                QCOMPARE(v.toObject().value("processingAreaId").toInteger(), id);
                QCOMPARE(productArea(v.toObject().value("productProductUnitId").toInteger()), id);
            }
            int carried = 0;
            // Other direction: counts the products that carry this area. As the listed ones were
            // all found to carry it, an equal count means that none was left out.
            for (const QJsonObject &p : server.collection(ProductEndpoints::productCollection)->records(101))
                carried += p.value("processingArea").toObject().value("id").toInteger() == id ? 1 : 0;
            QCOMPARE(units.size(), carried);
        }
        // The first unit of the kitchen is 331, the one the update, delete and refusal tests use.
        const QJsonObject cake = unitsOf(1).first().toObject();
        QCOMPARE(cake.value("name").toString(), QStringLiteral("Bánh tiramisu"));
        QCOMPARE(cake.value("unit").toString(), QStringLiteral("Miếng"));
        QCOMPARE(cake.value("id").toInteger(), 331);
        QCOMPARE(area(1).value("processingArea").toObject().value("name").toString(), QStringLiteral("Bếp"));
    }

    void theListSearchesAndFilters_data()
    {
        QTest::addColumn<QUrlQuery>("q");
        QTest::addColumn<QStringList>("expected");
        // Filters sent empty count as not set; taken literally, an empty setting or active would
        // match no area.
        QTest::newRow("all") << query({{"page", "0"}, {"size", "10"}, {"name", ""}, {"setting", ""}, {"active", ""}})
                             << QStringList{"Bếp", "Quầy bar"};
        // The search drops the marks from the stored name: "quay" finds "Quầy bar".
        QTest::newRow("without tone marks") << query({{"name", "quay"}}) << QStringList{"Quầy bar"};
        // Case is ignored along with the marks: "BEP" finds "Bếp".
        QTest::newRow("đ and case") << query({{"name", "BEP"}}) << QStringList{"Bếp"};
        QTest::newRow("nothing found") << query({{"name", "kho"}}) << QStringList{};
        QTest::newRow("kitchen setting") << query({{"setting", "1"}}) << QStringList{"Bếp"};
        // Both seeded areas are active, so the filter for 0 must come back empty. The value 0 is a
        // real filter, unlike the empty string in the first row.
        QTest::newRow("inactive") << query({{"active", "0"}}) << QStringList{};
        // Pages count from 0: with one area a page, page 1 holds the second.
        QTest::newRow("one a page, the second") << query({{"page", "1"}, {"size", "1"}}) << QStringList{"Quầy bar"};
        // Page 1 of ten would begin at the eleventh area. Going past the end is no error: status
        // stays true and the list is empty.
        QTest::newRow("past the end") << query({{"page", "1"}, {"size", "10"}}) << QStringList{};
    }
    void theListSearchesAndFilters()
    {
        QFETCH(QUrlQuery, q);
        QFETCH(QStringList, expected);
        // Reads the whole answer and not just areas(), because an expected empty list must come
        // from a successful search and not from a refusal.
        const QJsonObject answer = client->get(kPage, q).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(names(answer.value("data").toArray()), expected);
    }

    void anotherStoresIdIsRefused()
    {
        // The token is for store 101, so naming 102 in the query is refused, by the list and by
        // the catalogue alike.
        const QJsonObject answer = client->get(kPage, query({{"comId", "102"}})).json();
        QCOMPARE(answer.value("status").toBool(), false);
        QCOMPARE(client->get(kCatalogue, query({{"comId", "102"}})).json().value("status").toBool(), false);
        // The other store's token sees none of these areas.
        client->setToken(server.login(QStringLiteral("thungan.baichay"), 102));
        QCOMPARE(names(areas()), QStringList{});
        // Area 1 exists, but in store 101. To the other store's token it is refused just as a
        // deleted area is in aDeletedAreaLeavesItsUnitsWithout().
        QCOMPARE(client->get(kFind + "1").json().value("status").toBool(), false);
    }

    void theCatalogueOffersTheStoresUnits()
    {
        const QJsonObject first
            = client->get(kCatalogue, query({{"comId", "101"}, {"size", "10"}, {"page", "0"}, {"isCountAll", "true"}}))
                  .json();
        // The page is limited to 10 while count, below, gives the total of all pages.
        QCOMPARE(first.value("data").toArray().size(), 10);
        // Every unit of the café but its reserved lines.
        QCOMPARE(first.value("count").toInteger(), 58);
        const QJsonObject black = first.value("data").toArray().first().toObject();
        QCOMPARE(black.value("name").toString(), QStringLiteral("Cà phê đen đá"));
        QCOMPARE(black.value("code2").toString(), QStringLiteral("CF01"));
        // A unit already in an area, here the bar, is still offered, as areas may take units from
        // one another.
        QCOMPARE(black.value("processingAreaId").toInteger(), 2);
        const QJsonArray found
            = client->get(kCatalogue, query({{"keyword", "banh su"}})).json().value("data").toArray();
        // One search without tone marks finds two units, 351 and 352: the catalogue lists units
        // and not products, so their ids are compared.
        QCOMPARE(unitIds(found), (QList<qint64>{351, 352}));
        const QJsonArray free
            = client->get(kCatalogue, query({{"keyword", "tran chau den"}})).json().value("data").toArray();
        // A unit in no area is marked with 0, the same value productArea() gives.
        QCOMPARE(free[0].toObject().value("processingAreaId").toInteger(), 0);
    }

    void aNewAreaTakesItsUnitsFromAnyOther()
    {
        // GIVEN a new printer area with a bar drink and a free topping
        const QJsonObject answer = client
                                       ->post(kCreate,
                                           body({{"id", QJsonValue::Null}, {"comId", 101}, {"name", "Máy in quầy"},
                                               {"setting", 0}, {"active", 1}, {"listProduct", QJsonArray{11, 451}}}))
                                       .json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(answer.value("message").toArray()[0].toObject().value("message").toString(),
            QStringLiteral("Thêm mới khu vực thành công"));
        // THEN it is listed, holds both, and the bar lost its drink
        const QJsonObject made = areas().last().toObject();
        QCOMPARE(made.value("name").toString(), QStringLiteral("Máy in quầy"));
        QCOMPARE(made.value("setting").toInt(), 0);
        const qint64 id = made.value("id").toInteger();
        // Unit 11 came from the bar and 451 was free; being in another area does not keep a unit
        // from being taken.
        QCOMPARE(unitIds(unitsOf(id)), (QList<qint64>{11, 451}));
        QCOMPARE(productArea(11), id);
        // The product carries the new area's name too, not just its id.
        QCOMPARE(productAreaName(11), QStringLiteral("Máy in quầy"));
        // A unit belongs to one area at most, so the bar must lose what the new area took.
        QVERIFY(!unitIds(unitsOf(2)).contains(11));
    }

    void anUpdateLeavesTheUnitsItNoLongerLists()
    {
        // listProduct is the complete new set and not an addition: 331 stays, 21 comes over from
        // the bar, and 341, which is not named, has to leave.
        const QJsonObject answer = client
                                       ->post(kUpdate,
                                           body({{"id", 1}, {"comId", 101}, {"name", "Bếp nóng"}, {"setting", 1},
                                               {"active", 1}, {"listProduct", QJsonArray{331, 21}}}))
                                       .json();
        QVERIFY(answer.value("status").toBool());
        // Sent as 331, 21 and answered as 21, 331, so the order of the answer is not that of the
        // request.
        QCOMPARE(unitIds(unitsOf(1)), (QList<qint64>{21, 331}));
        // Unit 331 was in the kitchen before and after, yet its record must take on the new name.
        QCOMPARE(productAreaName(331), QStringLiteral("Bếp nóng"));
        QCOMPARE(productArea(341), 0); // left the kitchen, in no area now
        QCOMPARE(productArea(21), 1);  // came from the bar
        QCOMPARE(area(1).value("processingArea").toObject().value("name").toString(), QStringLiteral("Bếp nóng"));
    }

    void aDeletedAreaLeavesItsUnitsWithout()
    {
        // The id is in the path, and the body is empty.
        const QJsonObject answer = client->post(kDelete + "1", {}).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(names(areas()), QStringList{"Quầy bar"});
        // 0 and not -1: the product is still there and has merely lost its area.
        QCOMPARE(productArea(331), 0);
        // The bar and its units are untouched by the kitchen's removal.
        QCOMPARE(productArea(11), 2);
        QCOMPARE(client->get(kFind + "1").json().value("status").toBool(), false);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("request");
        QTest::addColumn<QString>("message");
        // A valid unit of the kitchen. If a refused create took effect all the same, 331 would
        // move to the new area and the check at the end of refusals() would show it.
        const QJsonArray units{331};
        // Two blanks count as no name.
        QTest::newRow("blank name") << kCreate
                                    << QJsonObject{{"comId", 101}, {"name", "  "}, {"setting", 0}, {"active", 1},
                                           {"listProduct", units}}
                                    << "Tên khu vực không được để trống";
        // Names are compared without regard to case: "quầy BAR" clashes with "Quầy bar".
        QTest::newRow("the bar's name, another case")
            << kCreate
            << QJsonObject{{"comId", 101}, {"name", "quầy BAR"}, {"setting", 0}, {"active", 1}, {"listProduct", units}}
            << "Tên khu vực đã tồn tại";
        // An update is held to the same rule of unique names, measured against the other areas: id
        // 1 may not take the name of id 2.
        QTest::newRow("renamed as the bar") << kUpdate
                                            << QJsonObject{{"id", 1}, {"comId", 101}, {"name", "Quầy bar"},
                                                   {"setting", 1}, {"active", 1}, {"listProduct", units}}
                                            << "Tên khu vực đã tồn tại";
        // An area must hold at least one unit; the name is free, so the empty list is the cause.
        QTest::newRow("no product") << kCreate
                                    << QJsonObject{{"comId", 101}, {"name", "Khu vực 1"}, {"setting", 0}, {"active", 1},
                                           {"listProduct", QJsonArray{}}}
                                    << "Danh sách sản phẩm không được để trống";
        // Unit 611 is not among the units of store 101 and is reported as not found.
        QTest::newRow("another store's unit") << kCreate
                                              << QJsonObject{{"comId", 101}, {"name", "Khu vực 1"}, {"setting", 0},
                                                     {"active", 1}, {"listProduct", QJsonArray{611}}}
                                              << "Không tìm thấy sản phẩm";
        QTest::newRow("unknown area") << kUpdate
                                      << QJsonObject{{"id", 99}, {"comId", 101}, {"name", "Khu vực 1"}, {"setting", 0},
                                             {"active", 1}, {"listProduct", units}}
                                      << "Không tìm thấy khu vực chế biến";
        // The body's comId is compared with the token's store, as the query's is in the lists.
        QTest::newRow("another store") << kCreate
                                       << QJsonObject{{"comId", 102}, {"name", "Khu vực 1"}, {"setting", 0},
                                              {"active", 1}, {"listProduct", units}}
                                       << "Không tìm thấy thông tin cửa hàng";
        // The setting is the one fault here: 0 and 1 are accepted elsewhere in these tests, and 3
        // is not.
        QTest::newRow("setting out of range")
            << kCreate
            << QJsonObject{{"comId", 101}, {"name", "Khu vực 1"}, {"setting", 3}, {"active", 1}, {"listProduct", units}}
            << "Thiết lập khu vực không hợp lệ";
    }
    void refusals()
    {
        QFETCH(QString, path);
        QFETCH(QJsonObject, request);
        QFETCH(QString, message);
        const QJsonObject answer = client->post(path, body(request)).json();
        QCOMPARE(answer.value("status").toBool(), false);
        // A refusal is compared by its reason field, while the accepted create above is read from
        // the first entry of message.
        QCOMPARE(answer.value("reason").toString(), message);
        // Nothing moved.
        QCOMPARE(names(areas()), (QStringList{"Bếp", "Quầy bar"}));
        // The list of names alone would not show a unit that had changed its area, so the product
        // record is checked as well.
        QCOMPARE(productArea(331), 1);
    }

    void deletingAnUnknownAreaIsRefused()
    {
        QCOMPARE(client->post(kDelete + "99", {}).json().value("status").toBool(), false);
        // The known areas must outlast a delete that names an id not in the list.
        QCOMPARE(names(areas()), (QStringList{"Bếp", "Quầy bar"}));
    }

    void aBodyOfTheWrongKindIsABadRequest()
    {
        // Text in place of the list of units cannot be read as a request at all, so the answer is
        // HTTP 400 and not a status of false with a reason, as for an empty list.
        const Answer answer = client->post(kCreate, R"({"comId":101,"name":"X","listProduct":"many"})");
        QCOMPARE(answer.status, 400);
    }
};

// No GUI is needed. The moc output is included after this line, since the Q_OBJECT class has no
// header of its own.
QTEST_GUILESS_MAIN(TestBackendProcessingAreas)
#include "tst_backend_processingareas.moc"
