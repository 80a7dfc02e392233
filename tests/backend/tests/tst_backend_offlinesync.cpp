// The offline-bill synchronisation of the stand-in: each bill of the list stored as a bill of the
// token's store with one result per bill; a bill sent again (its answer lost) answered as taken and
// not stored twice; a bill that breaks the bill contract, has no offline number or is refused by
// the test gets status false and is not stored; a body that is no list is a 400.
#include "backendclient.h"
#include "billbodies.h"
#include "standinbackend.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
const QString kSync = QStringLiteral("/api/client/page/offline-bill/sync");
constexpr qint64 kCafe = 101;

/// A paid offline bill "DH<n>" of the café, sold at `billDate`.
QJsonObject offlineBill(int n, const QString &billDate = QStringLiteral("2026-12-27 09:30:00"))
{
    QJsonObject bill = newCafeBill(QStringLiteral("M1-26-GB001-%1").arg(n), QJsonArray{cafeLine(21, 2, 1)});
    bill.insert("code2", QStringLiteral("DH%1").arg(n));
    bill.insert("status", 1);
    bill.insert("billDate", billDate);
    return bill;
}

QByteArray listText(const QList<QByteArray> &bills)
{
    return '[' + bills.join(',') + ']';
}

QList<QJsonObject> resultsOf(const Answer &a)
{
    QList<QJsonObject> out;
    for (const QJsonValue &v : a.json().value("data").toArray())
        out << v.toObject();
    return out;
}
} // namespace

class TestBackendOfflineSync : public QObject
{
    Q_OBJECT

    StandInBackend m_backend;
    std::unique_ptr<BackendClient> m_client;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() != 0); }
    void init()
    {
        QVERIFY(m_backend.reset());
        m_client = std::make_unique<BackendClient>(m_backend.baseUrl());
        m_client->setToken(m_backend.login(QStringLiteral("minhkhoa"), kCafe));
    }

    void eachBillIsStoredWithItsResult()
    {
        const Answer a = m_client->post(kSync, listText({billText(offlineBill(1)), billText(offlineBill(2))}));
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json().value("status").toBool(), true);
        const auto results = resultsOf(a);
        QCOMPARE(results.size(), 2);
        const auto bills = m_backend.bills(kCafe);
        QCOMPARE(bills.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(results[i].value("status").toBool(), true);
            QCOMPARE(
                results[i].value("billInfo").toObject().value("code").toString(), QStringLiteral("DH%1").arg(i + 1));
            QCOMPARE(results[i].value("billInfo").toObject().value("id"), bills[i].value("id"));
            QCOMPARE(bills[i].value("code").toString(), QStringLiteral("HD%1").arg(i + 1));
            QCOMPARE(bills[i].value("code2").toString(), QStringLiteral("DH%1").arg(i + 1));
            QCOMPARE(bills[i].value("status").toInteger(), 1);
        }
    }

    void aBillSentAgainIsNotStoredTwice()
    {
        const QByteArray body = listText({billText(offlineBill(1))});
        const Answer first = m_client->post(kSync, body);
        const Answer again = m_client->post(kSync, listText({billText(offlineBill(1)), billText(offlineBill(2))}));
        QCOMPARE(resultsOf(again).size(), 2);
        QCOMPARE(resultsOf(again)[0], resultsOf(first)[0]);
        QCOMPARE(m_backend.bills(kCafe).size(), 2);
        // The same number on a later sale (the device's numbers began again) is another bill.
        m_client->post(kSync, listText({billText(offlineBill(1, QStringLiteral("2026-12-28 08:00:00")))}));
        QCOMPARE(m_backend.bills(kCafe).size(), 3);
    }

    void aBillIsRefused_data()
    {
        QTest::addColumn<QByteArray>("refused");
        QTest::addColumn<QString>("message");
        BillOrder swapped;
        swapped.bill.swapItemsAt(0, 1);
        QTest::newRow("keys out of order")
            << billText(offlineBill(2), swapped)
            << QString::fromUtf8("Dữ liệu đơn hàng không hợp lệ: Trường \"code\" của đơn hàng không "
                                 "đúng thứ tự: vị trí 1 là của \"id\"");
        QJsonObject noNumber = offlineBill(2);
        noNumber.insert("code2", QString());
        QTest::newRow("no offline number") << billText(noNumber) << QString::fromUtf8("Thiếu số đơn hàng ngoại tuyến");
        QTest::newRow("refused by the test") << billText(offlineBill(2)) << QString::fromUtf8("Vượt hạn mức");
    }
    void aBillIsRefused()
    {
        QFETCH(QByteArray, refused);
        QFETCH(QString, message);
        m_backend.refuseOfflineBill(QStringLiteral("DH2"), QString::fromUtf8("Vượt hạn mức"));
        const Answer a = m_client->post(kSync, listText({billText(offlineBill(1)), refused}));
        QCOMPARE(a.json().value("status").toBool(), false);
        const auto results = resultsOf(a);
        QCOMPARE(results.size(), 2);
        QCOMPARE(results[0].value("status").toBool(), true);
        QCOMPARE(results[1].value("status").toBool(), false);
        QCOMPARE(results[1].value("message").toString(), message);
        QVERIFY(results[1].value("billInfo").toObject().value("id").isNull());
        QCOMPARE(a.json().value("message").toArray().first().toObject().value("message").toString(), message);
        QCOMPARE(m_backend.bills(kCafe).size(), 1);
    }

    void aBodyThatIsNoListIsABadRequest()
    {
        const Answer a = m_client->post(kSync, billText(offlineBill(1)));
        QCOMPARE(a.status, 400);
        QCOMPARE(m_backend.bills(kCafe).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestBackendOfflineSync)
#include "tst_backend_offlinesync.moc"
