// The table page's endpoints of the stand-in: the areas with their tables and the bills open at
// them, and the creation, renaming and deletion of areas and tables with the refusals of the
// back-end (blank or taken names, another store, open bills).
#include "areaendpoints.h"
#include "backendclient.h"
#include "billendpoints.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
const QString kPage = QStringLiteral("/api/client/page/area/get-all-with-paging");
const QString kAreaCreate = QStringLiteral("/api/client/page/area/create");
const QString kAreaUpdate = QStringLiteral("/api/client/page/area/update");
const QString kAreaDelete = QStringLiteral("/api/client/page/area/delete");
const QString kUnitCreate = QStringLiteral("/api/client/page/area-unit/create");
const QString kUnitUpdate = QStringLiteral("/api/client/page/area-unit/update");
const QString kUnitDelete = QStringLiteral("/api/client/page/area-unit/delete");

// The arguments are pasted in as raw JSON text, so a string brings its own quotes and a missing
// value is the word null: body("1002", "101", "null", "null") gives
// {"id":1002,"comId":101,"areaId":null,"name":null}. This also lets a test send a value of the
// wrong type.
QByteArray body(const char *id, const char *comId, const char *areaId, const char *name)
{
    return QByteArray("{\"id\":") + id + ",\"comId\":" + comId + ",\"areaId\":" + areaId + ",\"name\":" + name + "}";
}

// Keeps the order of the records, so a comparison with an expected list checks their order too. A
// record without a name adds an empty string and still counts.
QStringList names(const QJsonArray &records)
{
    QStringList out;
    for (const QJsonValue &v : records)
        out << v.toObject().value(QLatin1String("name")).toString();
    return out;
}

// The reservationId key is sent with an empty value, not left out.
QUrlQuery sizes(int areas, int units)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("areaSize"), QString::number(areas));
    q.addQueryItem(QStringLiteral("areaUnitSize"), QString::number(units));
    q.addQueryItem(QStringLiteral("reservationId"), QString());
    return q;
}
} // namespace

// Each test drives the server over HTTP and then reads the areas back with a second request, so it
// checks what was kept as well as what was answered. Where HTTP cannot show a state, it seeds or
// reads the server's store directly. One server runs for the whole class; init brings it back to
// its starting data.
class TestBackendAreas : public QObject
{
    Q_OBJECT

    StandInBackend server;
    std::unique_ptr<BackendClient> client;

    // The default sizes exceed the two areas and four tables of the starting data, so nothing is
    // cut off. An answer without a data array reads as an empty list.
    QJsonArray areas(int areaSize = 20, int unitSize = 20)
    {
        return client->get(kPage, sizes(areaSize, unitSize)).json().value(QStringLiteral("data")).toArray();
    }
    // Matches the exact name, case and accents included. Without a match the empty object makes a
    // later read of "units" an empty list, so the caller's comparison fails instead of crashing.
    QJsonObject areaNamed(const QString &name)
    {
        for (const QJsonValue &v : areas()) {
            if (v.toObject().value(QStringLiteral("name")).toString() == name)
                return v.toObject();
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(server.start()); }
    // Qt Test runs this before every test function and before each row of a data-driven one, so no
    // row sees the changes of another. The new client also drops a token that a test switched to
    // another store.
    void init()
    {
        QVERIFY(server.reset());
        client = std::make_unique<BackendClient>(server.baseUrl());
        client->setToken(server.login(QStringLiteral("minhkhoa"), 101));
    }

    void theCafesAreasWithTheirTables()
    {
        const QJsonArray list = areas();
        QCOMPARE(names(list), (QStringList{"Tầng 1", "Sân vườn"}));
        QCOMPARE(names(list[0].toObject().value(QStringLiteral("units")).toArray()),
            (QStringList{"Bàn 1", "Bàn 2", "Bàn 3", "Bàn 4"}));
        // No bill is open yet: every table is free.
        for (const QJsonValue &u : list[0].toObject().value(QStringLiteral("units")).toArray())
            QCOMPARE(u.toObject().value(QStringLiteral("usingBills")).toArray().size(), 0);
        // The fuel store sees its own pumps only.
        client->setToken(server.login(QStringLiteral("thungan.baichay"), 102));
        // The same request with only the token changed gives other areas: the store comes from the
        // token, as the query names none.
        QCOMPARE(names(areas()), (QStringList{"Đảo bơm số 1", "Đảo bơm số 2"}));
    }

    void openBillsMakeTablesBusy()
    {
        // A fixed time makes the seeded bills' times predictable: the bill checked below was
        // opened 70 minutes before noon, at 10:50.
        const QDateTime now(QDate(2024, 5, 7), QTime(12, 0));
        AreaEndpoints::seedOpenBills(server.store(), now);
        // A paid bill has left its table.
        QJsonObject paid = server.seedBill(101, QJsonObject{{"areaUnitId", 1104}, {"status", 1}});
        const QJsonArray floor = areaNamed(QStringLiteral("Tầng 1")).value(QStringLiteral("units")).toArray();
        QList<int> open;
        for (const QJsonValue &u : floor)
            open << int(u.toObject().value(QStringLiteral("usingBills")).toArray().size());
        // One count per table in the order of the answer: one bill at the first table, two at the
        // third. The paid bill put at table 1104 adds to none of them.
        QCOMPARE(open, (QList<int>{1, 0, 2, 0}));
        const QJsonObject first = floor[2].toObject().value(QStringLiteral("usingBills")).toArray()[0].toObject();
        // QJsonObject returns its keys sorted, hence the alphabetical list. The comparison is
        // exact, so a key added to the answer fails here as well as one left out.
        QCOMPARE(first.keys(),
            (QStringList{"areaUnitId", "comId", "createTime", "id", "status", "totalAmount", "updateTime"}));
        QCOMPARE(first.value(QStringLiteral("totalAmount")).toDouble(), 79000.0);
        QCOMPARE(first.value(QStringLiteral("createTime")).toString(), QStringLiteral("2024-05-07 10:50:00"));
        QCOMPARE(first.value(QStringLiteral("areaUnitId")).toInteger(), 1103);
        // Shows that the paid bill was given an id, so the zero counts above do not come from a
        // seeding that did nothing.
        QVERIFY(paid.value(QStringLiteral("id")).toInteger() > 0);
    }

    // areaSize limits the areas and areaUnitSize the tables within each area. The uncut floor has
    // 4 and 2 tables; sizes 1 and 2 leave one area with two tables, and sizes 2 and 1 leave both
    // areas with one each.
    void sizesCutTheAnswer_data()
    {
        QTest::addColumn<int>("areaSize");
        QTest::addColumn<int>("unitSize");
        QTest::addColumn<QList<int>>("unitsPerArea");
        QTest::newRow("20 and 20") << 20 << 20 << QList<int>{4, 2};
        QTest::newRow("one area, two tables") << 1 << 2 << QList<int>{2};
        QTest::newRow("two areas, one table") << 2 << 1 << QList<int>{1, 1};
    }
    void sizesCutTheAnswer()
    {
        QFETCH(int, areaSize);
        QFETCH(int, unitSize);
        QFETCH(QList<int>, unitsPerArea);
        const Answer a = client->get(kPage, sizes(areaSize, unitSize));
        QList<int> got;
        for (const QJsonValue &v : a.json().value(QStringLiteral("data")).toArray())
            got << int(v.toObject().value(QStringLiteral("units")).toArray().size());
        QCOMPARE(got, unitsPerArea);
        // The count covers all areas of the store, whatever the page holds: with areaSize 1 the
        // data has one area and the count is still 2.
        QCOMPARE(a.json().value(QStringLiteral("count")).toInteger(), 2);
        // A size that is not a number is refused with an HTTP error, not replaced by a default.
        QCOMPARE(client->get(kPage, QUrlQuery(QStringLiteral("areaSize=x&areaUnitSize=20"))).status, 400);
    }

    // The "status" column is the flag inside the answer's JSON, not the HTTP status. "after" is
    // the full list of area names once the request is done: a refused row expects the starting
    // list, and a created area comes last.
    void areaChanges_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("create") << kAreaCreate << QByteArray("POST") << body("null", "101", "null", "\"Tầng 2\"")
                                << true << "Tạo khu vực thành công" << QStringList{"Tầng 1", "Sân vườn", "Tầng 2"};
        // Names are compared without case or accents, so "san vuon" collides with "Sân vườn".
        QTest::newRow("create a taken name, other case and accents")
            << kAreaCreate << QByteArray("POST") << body("null", "101", "null", "\"san vuon\"") << false
            << "Tên khu vực đã tồn tại" << QStringList{"Tầng 1", "Sân vườn"};
        QTest::newRow("create a blank name")
            << kAreaCreate << QByteArray("POST") << body("null", "101", "null", "\"  \"") << false
            << "Tên khu vực không được để trống" << QStringList{"Tầng 1", "Sân vườn"};
        // The body names store 102 while the token belongs to store 101; the mismatch is refused.
        QTest::newRow("create for another store")
            << kAreaCreate << QByteArray("POST") << body("null", "102", "null", "\"Tầng 2\"") << false
            << "Không tìm thấy thông tin cửa hàng" << QStringList{"Tầng 1", "Sân vườn"};
        QTest::newRow("rename") << kAreaUpdate << QByteArray("PUT") << body("1002", "101", "null", "\"Sân thượng\"")
                                << true << "Cập nhật khu vực thành công" << QStringList{"Tầng 1", "Sân thượng"};
        QTest::newRow("rename to the other area's name")
            << kAreaUpdate << QByteArray("PUT") << body("1002", "101", "null", "\"Tầng 1\"") << false
            << "Tên khu vực đã tồn tại" << QStringList{"Tầng 1", "Sân vườn"};
        QTest::newRow("rename another store's area")
            << kAreaUpdate << QByteArray("PUT") << body("9002", "101", "null", "\"X\"") << false
            << "Không tìm thấy khu vực" << QStringList{"Tầng 1", "Sân vườn"};
        // Deletion needs only the ids; the name may be null.
        QTest::newRow("delete a free area") << kAreaDelete << QByteArray("POST") << body("1002", "101", "null", "null")
                                            << true << "Xoá khu vực thành công" << QStringList{"Tầng 1"};
    }
    void areaChanges()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, sent);
        QFETCH(bool, status);
        QFETCH(QString, message);
        QFETCH(QStringList, after);
        const QJsonObject answer = client->send(method, path, sent).json();
        QCOMPARE(answer.value(QStringLiteral("status")).toBool(), status);
        QCOMPARE(
            answer.value(QStringLiteral("message")).toArray()[0].toObject().value(QStringLiteral("message")).toString(),
            message);
        // Read back with a new request, so a refusal that still changed something would fail here.
        QCOMPARE(names(areas()), after);
    }

    // Covers both outcomes on the same area: refused as long as one of its tables has an open
    // bill, accepted once that bill is paid.
    void deletingAnAreaTakesItsTablesUnlessOneIsBusy()
    {
        AreaEndpoints::seedOpenBills(server.store(), QDateTime::currentDateTime());
        // Sân vườn holds the bill at Bàn 5.
        QJsonObject answer = client->post(kAreaDelete, body("1002", "101", "null", "null")).json();
        QCOMPARE(answer.value(QStringLiteral("status")).toBool(), false);
        QCOMPARE(names(areas()), (QStringList{"Tầng 1", "Sân vườn"}));
        // Paid, the bill leaves the table; the area goes with its two tables.
        for (QJsonObject bill : server.bills(101)) {
            // The loop variable is a copy, so the paid status reaches the store only through the
            // insert that follows.
            bill.insert(QStringLiteral("status"), 1);
            server.collection(BillEndpoints::billCollection)->insert(bill);
        }
        answer = client->post(kAreaDelete, body("1002", "101", "null", "null")).json();
        QCOMPARE(answer.value(QStringLiteral("status")).toBool(), true);
        QCOMPARE(names(areas()), QStringList{"Tầng 1"});
        // Looks the table up in the store itself, since the area list could no longer show a table
        // left behind by its deleted area.
        QCOMPARE(server.collection(AreaEndpoints::unitCollection)->get(101, 1105), std::nullopt);
    }

    // "garden" is the expected list of tables in Sân vườn (area 1002) after the request. Names
    // need to be unique within one area only: "Bàn 1" is taken in Tầng 1 but free here, while "bàn
    // 5" collides with "Bàn 5" despite its case.
    void tableChanges_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("status");
        QTest::addColumn<QStringList>("garden");
        QTest::newRow("create") << kUnitCreate << QByteArray("POST") << body("null", "101", "1002", "\"Bàn 7\"") << true
                                << QStringList{"Bàn 5", "Bàn 6", "Bàn 7"};
        QTest::newRow("a name of another area is free here")
            << kUnitCreate << QByteArray("POST") << body("null", "101", "1002", "\"Bàn 1\"") << true
            << QStringList{"Bàn 5", "Bàn 6", "Bàn 1"};
        QTest::newRow("a name taken in the area")
            << kUnitCreate << QByteArray("POST") << body("null", "101", "1002", "\"bàn 5\"") << false
            << QStringList{"Bàn 5", "Bàn 6"};
        QTest::newRow("no area") << kUnitCreate << QByteArray("POST") << body("null", "101", "null", "\"Bàn 7\"")
                                 << false << QStringList{"Bàn 5", "Bàn 6"};
        QTest::newRow("another store's area")
            << kUnitCreate << QByteArray("POST") << body("null", "101", "9002", "\"Bàn 7\"") << false
            << QStringList{"Bàn 5", "Bàn 6"};
        QTest::newRow("rename") << kUnitUpdate << QByteArray("PUT") << body("1106", "101", "1002", "\"Bàn VIP\"")
                                << true << QStringList{"Bàn 5", "Bàn VIP"};
        // Table 1106 belongs to area 1002 and the body names 1001. The whole change is refused, so
        // the new name is not applied either.
        QTest::newRow("a table does not move to another area")
            << kUnitUpdate << QByteArray("PUT") << body("1106", "101", "1001", "\"Bàn VIP\"") << false
            << QStringList{"Bàn 5", "Bàn 6"};
        QTest::newRow("delete a free table")
            << kUnitDelete << QByteArray("POST") << body("1106", "101", "1002", "null") << true << QStringList{"Bàn 5"};
        QTest::newRow("delete an unknown table")
            << kUnitDelete << QByteArray("POST") << body("7777", "101", "1002", "null") << false
            << QStringList{"Bàn 5", "Bàn 6"};
    }
    void tableChanges()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, sent);
        QFETCH(bool, status);
        QFETCH(QStringList, garden);
        const QJsonObject answer = client->send(method, path, sent).json();
        QCOMPARE(answer.value(QStringLiteral("status")).toBool(), status);
        // Finds the area by its name, which works because no row of this test renames an area.
        QCOMPARE(names(areaNamed(QStringLiteral("Sân vườn")).value(QStringLiteral("units")).toArray()), garden);
    }

    // Table 1105 is free in the starting data and becomes busy through the seeded bills; their
    // times do not matter here, so the current time will do.
    void aBusyTableIsNotDeleted()
    {
        AreaEndpoints::seedOpenBills(server.store(), QDateTime::currentDateTime());
        const QJsonObject answer = client->post(kUnitDelete, body("1105", "101", "1002", "null")).json();
        QCOMPARE(answer.value(QStringLiteral("status")).toBool(), false);
        // The code tells this refusal from others, such as an unknown table, which would also give
        // a false status.
        QCOMPARE(
            answer.value(QStringLiteral("message")).toArray()[0].toObject().value(QStringLiteral("code")).toString(),
            QStringLiteral("AREA_UNIT_IN_USE"));
        QVERIFY(server.collection(AreaEndpoints::unitCollection)->get(101, 1105));
    }

    // Refusals of well-formed requests are read from the answer's own flag in the tests above; a
    // body of the wrong shape gives HTTP status 400 instead. The two cases are an array in place
    // of the object and a text in place of the numeric id.
    void aBodyOfTheWrongKindIsABadRequest()
    {
        QCOMPARE(client->post(kAreaCreate, "[1]").status, 400);
        QCOMPARE(client->post(kUnitCreate, body("\"x\"", "101", "1002", "\"Bàn 7\"")).status, 400);
    }
};

// Creates an application object without a GUI, which is enough for the event loop that the
// client's waiting needs. The moc file is included below because the Q_OBJECT class is declared in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestBackendAreas)
#include "tst_backend_areas.moc"
