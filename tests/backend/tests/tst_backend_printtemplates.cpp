// The print-template endpoints: each store reads and changes only its own rows.
#include "backendclient.h"
#include "printtemplateendpoints.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
// The placeholder takes the store's id. It is checked against the token's store, as
// aStoreReadsOnlyItsOwnRows() shows.
const QString kGet = QStringLiteral("/api/client/page/config/get-print-config/%1");
const QString kUpdate = QStringLiteral("/api/client/page/config/update-list-print-config");

// Only id, store and content vary; the remaining fields are fixed, so two calls with the same
// arguments give equal objects and a whole row can be compared at once.
QJsonObject row(qint64 id, qint64 comId, const QString &content)
{
    return QJsonObject{{"id", id}, {"comId", comId}, {"title", "Chân hóa đơn"}, {"type", 1},
        {"value",
            QJsonObject{{"code", "Footer"}, {"content", content}, {"fontSize", 15}, {"alignText", 1}, {"isBold", 0},
                {"isPrint", 1}, {"isHeader", 0}, {"isEditable", 1}, {"isBody", 0}, {"position", 18}}}};
}

// The update takes a bare list as its body, with no object around it.
QByteArray body(const QJsonArray &rows)
{
    return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}
} // namespace

class TestBackendPrintTemplates : public QObject
{
    Q_OBJECT

    StandInBackend m_backend;

    std::unique_ptr<BackendClient> client(qint64 store)
    {
        auto c = std::make_unique<BackendClient>(m_backend.baseUrl());
        c->setToken(m_backend.login(QStringLiteral("minhkhoa"), store));
        return c;
    }
    // One collection holds the rows of all stores; its readers take the store's id first. It is
    // asked for at each use, so no pointer is kept across a reset.
    Collection *rows() { return m_backend.collection(PrintTemplateEndpoints::collection); }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_backend.reset());
        if (!m_backend.isListening())
            QVERIFY(m_backend.start());
    }

    void everyStoreStartsWithoutTemplates_data()
    {
        QTest::addColumn<qint64>("store");
        QTest::newRow("café") << qint64(101);
        QTest::newRow("fuel") << qint64(102);
    }
    void everyStoreStartsWithoutTemplates()
    {
        QFETCH(qint64, store);
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("type"), QStringLiteral("-1"));
        // Path and token name the same store here, as a mismatch would be refused before the empty
        // list could be seen.
        const QJsonObject o = client(store)->get(kGet.arg(store), q).json();
        QVERIFY(o.value("status").toBool());
        QCOMPARE(o.value("data").toArray(), QJsonArray{});
        QCOMPARE(o.value("count").toInt(), 0);
    }

    void aStoreReadsOnlyItsOwnRows()
    {
        rows()->insert(row(1, 101, "CẢM ƠN"));
        rows()->insert(row(2, 102, "HẸN GẶP LẠI"));
        const QJsonArray cafe = client(101)->get(kGet.arg(101)).json().value("data").toArray();
        // Comparing the whole array checks two things: the row comes back unchanged, and store
        // 102's row is not among them.
        QCOMPARE(cafe, QJsonArray{row(1, 101, "CẢM ƠN")});
        // Another store's id in the path is refused, not answered with its rows.
        const QJsonObject other = client(101)->get(kGet.arg(102)).json();
        QVERIFY(!other.value("status").toBool());
        // A refusal may leave data out or send it empty; either will do, as long as no rows are
        // given away.
        QVERIFY(!other.contains("data") || other.value("data").toArray().isEmpty());
    }

    void updateReplacesTheRowsById()
    {
        rows()->insert(row(1, 101, "CẢM ƠN"));
        // Id 1 exists and id 9 does not: the first is replaced and the second added, so two rows
        // are left and not three.
        const QJsonObject o = client(101)->put(kUpdate, body({row(1, 101, "HẸN GẶP LẠI"), row(9, 101, "MỚI")})).json();
        QVERIFY(o.value("status").toBool());
        QCOMPARE(rows()->records(101).size(), 2);
        QCOMPARE(
            rows()->get(101, 1)->value("value").toObject().value("content").toString(), QStringLiteral("HẸN GẶP LẠI"));
        QCOMPARE(rows()->get(101, 9)->value("value").toObject().value("content").toString(), QStringLiteral("MỚI"));
    }

    void updateRefused_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<int>("httpStatus");
        // The row belongs to 102 and the token to 101. The stored row with the same id must keep
        // its text.
        QTest::newRow("another store's row") << body({row(2, 102, "X")}) << 200;
        QTest::newRow("row without id") << body({QJsonObject{{"comId", 101}, {"value", QJsonObject{}}}}) << 200;
        QTest::newRow("row without value") << body({QJsonObject{{"id", 1}, {"comId", 101}}}) << 200;
        // An object in place of the list is a malformed request, hence 400; the rows above are
        // well-formed lists with unacceptable content and get 200 with status false.
        QTest::newRow("not a list") << QByteArray("{}") << 400;
    }
    void updateRefused()
    {
        QFETCH(QByteArray, sent);
        QFETCH(int, httpStatus);
        // Gives the foreign row something to overwrite; without it the check at the end would have
        // nothing to compare.
        rows()->insert(row(2, 102, "HẸN GẶP LẠI"));
        const Answer a = client(101)->put(kUpdate, sent);
        QCOMPARE(a.status, httpStatus);
        QVERIFY(!a.json().value("status").toBool());
        // Nothing changed, in either store.
        QCOMPARE(rows()->records(101).size(), 0);
        // Reads the collection directly, since a client of store 101 could not see this row.
        QCOMPARE(
            rows()->get(102, 2)->value("value").toObject().value("content").toString(), QStringLiteral("HẸN GẶP LẠI"));
    }
};

QTEST_GUILESS_MAIN(TestBackendPrintTemplates)
#include "tst_backend_printtemplates.moc"
