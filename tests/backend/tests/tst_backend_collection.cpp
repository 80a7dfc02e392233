// The generic collection mechanism, through the product groups of the demo store and a
// collection added by the test: paging with its count, search, sort, get, create, update, delete.
#include "backendclient.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
const QString kBase = QStringLiteral("/api/client/page/product-group");

// All four keys are sent even when sort and keyword are left out, so the rows with empty values
// also check that an empty sort or keyword acts as if none was given.
QUrlQuery pageQuery(int page, int size, const QString &sort = {}, const QString &keyword = {})
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("page"), QString::number(page));
    q.addQueryItem(QStringLiteral("size"), QString::number(size));
    q.addQueryItem(QStringLiteral("sort"), sort);
    q.addQueryItem(QStringLiteral("keyword"), keyword);
    return q;
}

// Keeps the order of the records, so comparing the result checks sorting and paging as well as
// membership. A record without a name gives an empty string instead of being dropped.
QStringList names(const QJsonArray &records)
{
    QStringList out;
    for (const QJsonValue &v : records)
        out << v.toObject().value("name").toString();
    return out;
}
} // namespace

// Most checks go through HTTP with a token from login(), which decides the store a request sees.
// Some also read the collection directly, to confirm what a request really left behind.
class TestBackendCollection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and each data row. The reset gives every run the
    // seeded records again, which the fixed counts and ids below rely on. The server is started
    // only if it is not listening yet, and the clock is pinned so that creation times can be
    // compared exactly.
    void init()
    {
        QVERIFY(m_backend.reset());
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
        m_backend.setTimeSource([] { return QDateTime(QDate(2024, 5, 7), QTime(9, 30)); });
    }

    // The count column is the number of records that match in the store, not the number on the
    // page: the first page holds 4 names but expects 6.
    void listPaging_data()
    {
        QTest::addColumn<qint64>("company");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("count");

        const qint64 cafe = 101;
        QTest::newRow("first page") << cafe << 0 << 4 << QString() << QString()
                                    << QStringList{"Cà phê", "Trà & Trà sữa", "Sinh tố - Nước ép", "Bánh ngọt"} << 6;
        // Page numbers start at 0, so page 1 of size 4 begins at the fifth record and holds the
        // remaining 2 of 6.
        QTest::newRow("last page") << cafe << 1 << 4 << QString() << QString() << QStringList{"Đồ ăn nhẹ", "Topping"}
                                   << 6;
        // A page beyond the data is an empty list, not an error, and still reports the full count.
        QTest::newRow("past the end") << cafe << 5 << 4 << QString() << QString() << QStringList{} << 6;
        QTest::newRow("other store") << qint64(102) << 0 << 10 << QString() << QString()
                                     << QStringList{"Xăng", "Dầu diesel", "Dầu nhớt"} << 3;
        QTest::newRow("keyword without accents")
            << cafe << 0 << 10 << QString() << QStringLiteral("tra sua") << QStringList{"Trà & Trà sữa"} << 1;
        QTest::newRow("keyword with spaces and capitals")
            << cafe << 0 << 10 << QString() << QStringLiteral("  CÀ PHÊ ") << QStringList{"Cà phê"} << 1;
        // The letter đ has no Unicode decomposition into d plus a mark, so stripping combining
        // marks does not turn it into d. It needs its own mapping, hence a row apart from the
        // other accents.
        QTest::newRow("keyword đ") << cafe << 0 << 10 << QString() << QStringLiteral("do an")
                                   << QStringList{"Đồ ăn nhẹ"} << 1;
        // The name exists, but in store 102. Both the list and the count must stay within the
        // token's store.
        QTest::newRow("keyword of another store's group")
            << cafe << 0 << 10 << QString() << QStringLiteral("xăng") << QStringList{} << 0;
        // The unsorted order of this store is Xăng, Dầu diesel, Dầu nhớt, so ignoring the sort
        // would fail here.
        QTest::newRow("sort by name, descending") << qint64(102) << 0 << 10 << QStringLiteral("name,desc") << QString()
                                                  << QStringList{"Xăng", "Dầu nhớt", "Dầu diesel"} << 3;
        // Sorting has to come before paging. By name the list starts Bánh ngọt, Cà phê, so page 1
        // of size 1 is Cà phê; cutting the page from the unsorted list would give Trà & Trà sữa.
        QTest::newRow("page of one, sorted")
            << cafe << 1 << 1 << QStringLiteral("name") << QString() << QStringList{"Cà phê"} << 6;
    }

    void listPaging()
    {
        QFETCH(qint64, company);
        QFETCH(int, page);
        QFETCH(int, size);
        QFETCH(QString, sort);
        QFETCH(QString, keyword);
        QFETCH(QStringList, expected);
        QFETCH(int, count);

        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), company));
        const Answer a = client.get(kBase + QStringLiteral("/get-with-paging"), pageQuery(page, size, sort, keyword));
        QCOMPARE(a.status, 200);
        const QJsonObject o = a.json();
        // This status is the flag in the JSON body, separate from the HTTP status checked above.
        QVERIFY(o.value("status").toBool());
        QVERIFY(o.value("message").isArray());
        QCOMPARE(names(o.value("data").toArray()), expected);
        QCOMPARE(o.value("count").toInt(), count);
    }

    void listDefaultsAndBadPaging()
    {
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), 101));
        // No paging at all: page 0 of 10.
        QCOMPARE(client.get(kBase + QStringLiteral("/get-with-paging")).json().value("data").toArray().size(), 6);
        // A page that is not a number is refused with 400 rather than replaced by the default.
        QCOMPARE(
            client.get(kBase + QStringLiteral("/get-with-paging"), QUrlQuery(QStringLiteral("page=abc"))).status, 400);
        const QJsonObject all = client.get(kBase + QStringLiteral("/get-all-for-offline")).json();
        QCOMPARE(all.value("data").toArray().size(), 6);
        QCOMPARE(all.value("count").toInt(), 6);
    }

    void createGetUpdateDelete()
    {
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), 101));

        const QJsonObject created = client
                                        .post(kBase + QStringLiteral("/create"),
                                            J("{'name':'Nước ngọt','description':'Đóng chai','comId':101}"))
                                        .json();
        QVERIFY(created.value("status").toBool());
        const QJsonObject group = created.value("data").toObject();
        const int id = group.value("id").toInt();
        // Ids are shared by all stores: 6 seeded groups in store 101 and 3 in store 102 make the
        // next one 10. The bodies and path below repeat this number, so a change to the seed must
        // be carried there too.
        QCOMPARE(id, 10);
        QCOMPARE(group.value("comId").toInt(), 101);
        QCOMPARE(group.value("createTime").toString(), QStringLiteral("2024-05-07 09:30:00"));

        QJsonObject got = client.get(kBase + QStringLiteral("/by-id/%1").arg(id)).json();
        QCOMPARE(got.value("data").toObject().value("name").toString(), QStringLiteral("Nước ngọt"));

        // The body leaves out the description, and the checks below expect the old one to survive:
        // an update merges the given fields into the record.
        const QJsonObject updated
            = client.put(kBase + QStringLiteral("/update"), J("{'id':10,'name':'Nước giải khát'}")).json();
        QVERIFY(updated.value("status").toBool());
        QCOMPARE(updated.value("data").toObject().value("name").toString(), QStringLiteral("Nước giải khát"));
        QCOMPARE(updated.value("data").toObject().value("description").toString(), QStringLiteral("Đóng chai"));
        // 6 seeded groups plus the created one; the update must not have added another.
        QCOMPARE(client.get(kBase + QStringLiteral("/get-with-paging")).json().value("count").toInt(), 7);

        const QJsonObject deleted = client.post(kBase + QStringLiteral("/delete"), J("{'id':10,'comId':101}")).json();
        QVERIFY(deleted.value("status").toBool());
        got = client.get(kBase + QStringLiteral("/by-id/10")).json();
        // A missing record is reported in the body, as a false status with a code in the first
        // message.
        QCOMPARE(got.value("status").toBool(), false);
        QCOMPARE(
            got.value("message").toArray().first().toObject().value("code").toString(), QStringLiteral("NOT_FOUND"));
        QCOMPARE(m_backend.collection(QStringLiteral("product_group"))->records(101).size(), 6);
    }

    void anotherStoresRecordIsNotFound()
    {
        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), 101));
        // Id 7 is the first group of store 102, while the token is for store 101.
        QCOMPARE(client.get(kBase + QStringLiteral("/by-id/7")).json().value("status").toBool(), false);
        QCOMPARE(
            client.put(kBase + QStringLiteral("/update"), J("{'id':7,'name':'x'}")).json().value("status").toBool(),
            false);
        QCOMPARE(client.post(kBase + QStringLiteral("/delete"), J("{'id':7}")).json().value("status").toBool(), false);
        // Reads the record directly to prove that neither the refused update nor the refused
        // delete touched it.
        QCOMPARE(m_backend.collection(QStringLiteral("product_group"))->records(102).first().value("name").toString(),
            QStringLiteral("Xăng"));
        // A body with no id at all is a bad request at HTTP level, unlike an id that is not found.
        QCOMPARE(client.put(kBase + QStringLiteral("/update"), J("{'name':'x'}")).status, 400);
    }

    void addedCollectionWithItsOwnPaths()
    {
        // A collection of the test's own: no seed, delete by DELETE with the id in the path,
        // paging sent as a POST body, no offline list.
        CollectionSpec shape;
        shape.name = QStringLiteral("area");
        shape.basePath = QStringLiteral("/api/client/page/area");
        // Only the operations named here change; create is still reached at its usual path further
        // down.
        shape.route(CollectionOp::Delete, "DELETE", QStringLiteral("/delete/{id}"))
            .route(CollectionOp::List, "POST", QStringLiteral("/get-with-paging"))
            .without(CollectionOp::ListAll);
        Collection &areas = m_backend.addCollection(shape);
        // Direct inserts need no token, so each record names its store. They get ids 1, 2 and 3 in
        // order.
        areas.insert(QJsonObject{{"comId", 101}, {"name", "Tầng 1"}});
        areas.insert(QJsonObject{{"comId", 101}, {"name", "Sân vườn"}});
        areas.insert(QJsonObject{{"comId", 102}, {"name", "Khu bơm A"}});

        BackendClient client(m_backend.baseUrl());
        client.setToken(m_backend.login(QStringLiteral("minhkhoa"), 101));
        QJsonObject page = client
                               .post(shape.basePath + QStringLiteral("/get-with-paging"),
                                   J("{'page':0,'size':1,'sort':'','keyword':''}"))
                               .json();
        QCOMPARE(names(page.value("data").toArray()), QStringList{"Tầng 1"});
        QCOMPARE(page.value("count").toInt(), 2);
        // Id 2 is Sân vườn, which leaves store 101 with one record.
        QCOMPARE(
            client.send("DELETE", shape.basePath + QStringLiteral("/delete/2")).json().value("status").toBool(), true);
        QCOMPARE(client.get(shape.basePath + QStringLiteral("/get-all-for-offline")).status, 404);
        // The path is known but only for POST, so GET gives 405, whereas the removed offline list
        // above has no path and gives 404.
        QCOMPARE(client.get(shape.basePath + QStringLiteral("/get-with-paging")).status, 405);
        QCOMPARE(areas.records(101).size(), 1);

        // Ids go on from the largest one.
        QCOMPARE(areas.insert(QJsonObject{{"name", "Tầng 2"}}).value("id").toInt(), 4);

        // A generic create files the record under the token's store, whatever the body says.
        const QJsonObject created
            = client.post(shape.basePath + QStringLiteral("/create"), J("{'name':'Tầng 3','comId':102}")).json();
        QCOMPARE(created.value("data").toObject().value("comId").toInt(), 101);
    }

private:
    StandInBackend m_backend;
};

QTEST_GUILESS_MAIN(TestBackendCollection)
#include "tst_backend_collection.moc"
