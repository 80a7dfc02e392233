// The print data by processing area: behind the token, the query checked, only the store's own
// bills, one item per area in the order the areas first appear, and no item for a line that goes
// to no area.
#include "backendclient.h"
#include "billendpoints.h"
#include "standinbackend.h"

#include <QJsonArray>
#include <QTest>
#include <QUrlQuery>

using namespace qorv::backend;

namespace {
const QString kPath = QStringLiteral("/api/client/common/print-template/get-by-processing-area");

// One bill line, quantity and price being the same for all. An areaId of 0 leaves the
// processingArea key out altogether, which is how a line that goes to no area is made.
QJsonObject line(qint64 unitId, const QString &name, qint64 areaId, const QString &area)
{
    QJsonObject l = BillEndpoints::blankLine(unitId, 1, 30000);
    l.insert(QStringLiteral("productName"), name);
    if (areaId > 0)
        l.insert(QStringLiteral("processingArea"), QJsonObject{{"id", areaId}, {"name", area}});
    return l;
}

// A null string leaves its parameter out, whereas an empty but non-null one would be sent without
// a value. The data rows use QString() for a missing parameter.
QUrlQuery query(const QString &billId, const QString &type)
{
    QUrlQuery q;
    if (!billId.isNull())
        q.addQueryItem(QStringLiteral("billId"), billId);
    if (!type.isNull())
        q.addQueryItem(QStringLiteral("type"), type);
    return q;
}
} // namespace

// init() seeds one bill in store 101, and the tests ask for its print data with different queries,
// stores and tokens.
class TestBackendPrintInfo : public QObject
{
    Q_OBJECT

    StandInBackend m_backend;
    // Taken anew in each init(), as the bill is seeded again after every reset.
    qint64 m_billId = 0;

    // The same user logs in to either store, so a different answer comes from the store in the
    // token and not from the person.
    std::unique_ptr<BackendClient> client(qint64 store)
    {
        auto c = std::make_unique<BackendClient>(m_backend.baseUrl());
        c->setToken(m_backend.login(QStringLiteral("minhkhoa"), store));
        return c;
    }

private Q_SLOTS:
    void init()
    {
        // The reset has to come before the bill is seeded, or it would clear the bill again.
        QVERIFY(m_backend.reset());
        if (!m_backend.isListening())
            QVERIFY(m_backend.start());
        // The lines go to bar, kitchen, no area and bar. The two bar lines are apart on purpose:
        // they must still be gathered into one item.
        m_billId = m_backend
                       .seedBill(101,
                           {{"areaUnitName", ""},
                               {"products",
                                   QJsonArray{line(11, QStringLiteral("Cà phê đen đá"), 2, QStringLiteral("Quầy bar")),
                                       line(301, QStringLiteral("Lẩu thái"), 1, QStringLiteral("Bếp")),
                                       line(900, QStringLiteral("Khăn lạnh"), 0, QString()),
                                       line(21, QStringLiteral("Cà phê sữa đá"), 2, QStringLiteral("Quầy bar"))}}})
                       .value("id")
                       .toInteger();
    }

    void oneItemPerAreaInTheOrderTheyAppear()
    {
        const Answer a = client(101)->get(kPath, query(QString::number(m_billId), "2"));
        QCOMPARE(a.status, 200);
        const QJsonObject o = a.json();
        QVERIFY(o.value("status").toBool());
        const QJsonArray items = o.value("data").toArray();
        // Four lines make two items: the two bar lines share one, and the line without an area
        // makes none.
        QCOMPARE(items.size(), 2);
        // The bar comes first although its id, 2, is the higher one: the order is that of the
        // bill's lines, not of the ids.
        QCOMPARE(items.at(0)["processingAreaName"].toString(), QStringLiteral("Quầy bar"));
        QCOMPARE(items.at(0)["processingAreaId"].toInteger(), 2);
        QCOMPARE(items.at(1)["processingAreaName"].toString(), QStringLiteral("Bếp"));
        const QJsonArray bar = items.at(0)["dataResponse"]["billProducts"].toArray();
        QCOMPARE(bar.size(), 2);
        // The fourth line of the bill is the second of the bar's item, so lines keep their order
        // within an area.
        QCOMPARE(bar.at(1)["productName"].toString(), QStringLiteral("Cà phê sữa đá"));
        const QJsonObject data = items.at(1)["dataResponse"].toObject();
        QCOMPARE(data.value("billProducts").toArray().size(), 1);
        QVERIFY(!data.value("billCode").toString().isEmpty());
        // isNull() is false for a missing key, so the field must be there and hold null, although
        // the bill was seeded with an empty string.
        QVERIFY(data.value("areaUnitName").isNull()); // no table
        QVERIFY(data.value("billPayment").isObject());
    }

    void aBadQueryIsA400_data()
    {
        QTest::addColumn<QString>("billId");
        QTest::addColumn<QString>("type");
        // Each row spoils one parameter and keeps the other well formed, so the 400 can be laid to
        // that one.
        QTest::newRow("no bill") << QString() << "2";
        QTest::newRow("no type") << "1" << QString();
        QTest::newRow("bill not a number") << "x"
                                           << "2";
        QTest::newRow("type out of range") << "1"
                                           << "5";
        QTest::newRow("negative type") << "1"
                                       << "-1";
    }
    void aBadQueryIsA400()
    {
        QFETCH(QString, billId);
        QFETCH(QString, type);
        // Faults in the query give an HTTP error; a well-formed query for a bill that cannot be
        // had gives 200 and status false, as the next test shows.
        QCOMPARE(client(101)->get(kPath, query(billId, type)).status, 400);
    }

    void anotherStoreOrAMissingBillIsRefused()
    {
        // The bill exists, but the token is for store 102.
        const Answer other = client(102)->get(kPath, query(QString::number(m_billId), "2"));
        QCOMPARE(other.status, 200);
        QVERIFY(!other.json().value("status").toBool());
        // 999 is a proper number, so it passes the query check and fails when the bill is looked
        // up.
        const Answer missing = client(101)->get(kPath, query("999", "2"));
        QVERIFY(!missing.json().value("status").toBool());
    }

    void withoutTheTokenIsA401()
    {
        // No token is set, while bill and type are valid, so the 401 comes from the missing login
        // alone.
        BackendClient anonymous(m_backend.baseUrl());
        QCOMPARE(anonymous.get(kPath, query(QString::number(m_billId), "2")).status, 401);
    }
};

// QTEST_MAIN creates a GUI application object if the test is built with Qt's GUI module, unlike
// the guiless macro in the neighbouring tests.
QTEST_MAIN(TestBackendPrintInfo)
#include "tst_backend_printinfo.moc"
