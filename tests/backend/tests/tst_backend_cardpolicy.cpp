// The member-card order and upgrade policy endpoints of the stand-in: ranks 1..N stored on the
// store's kinds, with the refusals of a partial list, another store's kind and the default kind
// moved; the policy of each store, one condition per kind in rank order, and the update that
// stores only the ticked conditions it is sent.
#include "backendclient.h"
#include "cardendpoints.h"
#include "cardpolicyendpoints.h"
#include "standinbackend.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
// Accepts both shapes because the order endpoint takes a list and the policy update an object. A
// value that is neither becomes an empty object.
QByteArray body(const QJsonValue &v)
{
    return v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                       : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}

// Each pair is a kind's id followed by its rank: {3, 1} puts kind 3 at rank 1. Order and repeats
// are kept as given, which the rows with a doubled kind or rank rely on.
QJsonArray ranks(const QList<QPair<qint64, qint64>> &entries)
{
    QJsonArray out;
    for (const auto &[id, rank] : entries)
        out.append(QJsonObject{{"id", id}, {"rank", rank}});
    return out;
}

// Mind the argument order: upgrade value, points earned, points redeemed, time, tick. condition(1,
// 50000000, 5000, 2000, 6.5) sets all four values; those left out are sent as JSON null and the
// tick defaults to true.
QJsonObject condition(qint64 cardId, QJsonValue upgrade, QJsonValue accum = QJsonValue::Null,
    QJsonValue redeem = QJsonValue::Null, QJsonValue time = QJsonValue::Null, bool checked = true)
{
    return QJsonObject{{"cardId", cardId}, {"cardName", "x"}, {"accumValue", accum}, {"redeemValue", redeem},
        {"upgradeValue", upgrade}, {"desc", QJsonValue::Null}, {"upgradeTime", time}, {"checked", checked},
        {"checkLocal", true}, {"isDefault", false}};
}

// Builds a complete request that is valid apart from what the caller varies. The policy id is
// fixed at 1, also when comId names store 102.
QJsonObject update(qint64 comId, const QJsonArray &conditions, QJsonValue type = 1,
    const QString &fromDate = QStringLiteral("2025-03-01"))
{
    return QJsonObject{
        {"comId", comId}, {"id", 1}, {"upgradeType", type}, {"conditions", conditions}, {"fromDate", fromDate}};
}
} // namespace

// The tests change policies and ranks through the endpoints, then check them both through the
// answers and in the server's own collection. init() restores the data, so each test starts from
// the same ranks: kinds 3, 5, 2, 1 in store 101.
class TestBackendCardPolicy : public QObject
{
    Q_OBJECT

    StandInBackend server;
    std::unique_ptr<BackendClient> client;

    /// The store's kinds by id -> rank.
    QMap<qint64, qint64> rankMap(qint64 comId)
    {
        // A QMap sorts by id, so two of these maps compare equal whatever order the collection
        // returns its records in.
        QMap<qint64, qint64> out;
        for (const QJsonObject &k : server.collection(CardEndpoints::kindsCollection)->records(comId))
            out.insert(k.value("id").toInteger(), k.value("rank").toInteger());
        return out;
    }
    // Returns the whole answer and not just its data, so callers can also check the status of a
    // refusal or compare two complete answers.
    QJsonObject policy(qint64 comId = 101)
    {
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("comId"), QString::number(comId));
        return client->get(CardPolicyEndpoints::policyPath, q).json();
    }
    // Finds the condition by kind id, since its position changes with the ranks. No match gives an
    // empty object, so callers pass a default that would fail the check, such as toBool(true)
    // where false is expected.
    static QJsonObject conditionOf(const QJsonObject &answer, qint64 cardId)
    {
        for (const QJsonValue &v : answer.value("data").toObject().value("conditions").toArray())
            if (v.toObject().value("cardId").toInteger() == cardId)
                return v.toObject();
        return {};
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(server.start()); }
    // Logging in after the reset puts the new client in store 101; a test that needs store 102
    // logs in again itself.
    void init()
    {
        QVERIFY(server.reset());
        client = std::make_unique<BackendClient>(server.baseUrl());
        client->setToken(server.login(QStringLiteral("minhkhoa"), 101));
    }

    void theOrderIsStoredOnTheKinds()
    {
        // Swaps the last three kinds around while the default kind 3 keeps rank 1, as the server
        // demands.
        const QJsonObject answer
            = client->post(CardPolicyEndpoints::sortPath, body(ranks({{3, 1}, {2, 2}, {1, 3}, {5, 4}}))).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(answer.value("message").toArray().first().toObject().value("message").toString(),
            QStringLiteral("Sắp xếp thẻ thành công"));
        // Read from the collection, so the new ranks are known to be stored and not merely echoed
        // in the answer.
        QCOMPARE(rankMap(101), (QMap<qint64, qint64>{{3, 1}, {2, 2}, {1, 3}, {5, 4}}));
        // The policy lists its conditions in the new order.
        QList<qint64> order;
        for (const QJsonValue &v : policy().value("data").toObject().value("conditions").toArray())
            order << v.toObject().value("cardId").toInteger();
        QCOMPARE(order, (QList<qint64>{3, 2, 1, 5}));
    }

    void aWrongOrderIsRefusedAndChangesNothing_data()
    {
        QTest::addColumn<QJsonArray>("entries");
        QTest::addColumn<QString>("message");
        // The store has four kinds and all must be listed; two entries are refused even though
        // their ranks 1 and 2 are in sequence.
        QTest::newRow("partial list") << ranks({{3, 1}, {5, 2}}) << QStringLiteral("Danh sách thẻ không đầy đủ");
        // An empty list is still a list, so it gets the refusal message and not the 400 of a body
        // with the wrong shape.
        QTest::newRow("empty list") << QJsonArray() << QStringLiteral("Danh sách thẻ không đầy đủ");
        QTest::newRow("another store's kind")
            << ranks({{3, 1}, {5, 2}, {2, 3}, {12, 4}}) << QStringLiteral("Không tìm thấy thẻ");
        // Four entries with ranks 1 to 4, so the count and the ranks are right; the fault is kind
        // 5 standing in the place of kind 2.
        QTest::newRow("a kind twice") << ranks({{3, 1}, {5, 2}, {5, 3}, {1, 4}})
                                      << QStringLiteral("Thứ hạng thẻ không hợp lệ");
        // The kinds are complete, but rank 2 is given twice and rank 3 to nobody.
        QTest::newRow("a rank twice") << ranks({{3, 1}, {5, 2}, {2, 2}, {1, 4}})
                                      << QStringLiteral("Thứ hạng thẻ không hợp lệ");
        // With four kinds the ranks run from 1 to 4, so 5 is out of range and leaves 4 unused.
        QTest::newRow("rank past the end")
            << ranks({{3, 1}, {5, 2}, {2, 3}, {1, 5}}) << QStringLiteral("Thứ hạng thẻ không hợp lệ");
        // A complete order with each rank used once; it is refused solely because default kind 3
        // would move to rank 2.
        QTest::newRow("default kind moved")
            << ranks({{5, 1}, {3, 2}, {2, 3}, {1, 4}}) << QStringLiteral("Thẻ mặc định luôn là hạng 1");
    }
    void aWrongOrderIsRefusedAndChangesNothing()
    {
        QFETCH(QJsonArray, entries);
        QFETCH(QString, message);
        const QMap<qint64, qint64> before = rankMap(101);
        const QJsonObject answer = client->post(CardPolicyEndpoints::sortPath, body(entries)).json();
        // The default of true makes an answer without a status fail here instead of passing as a
        // refusal.
        QCOMPARE(answer.value("status").toBool(true), false);
        QCOMPARE(answer.value("message").toArray().first().toObject().value("message").toString(), message);
        QCOMPARE(rankMap(101), before);
        // Store 102 must be untouched as well, which matters for the row that names its kind 12.
        QCOMPARE(rankMap(102), (QMap<qint64, qint64>{{12, 1}, {11, 2}}));
    }

    // A body of the wrong shape gets HTTP status 400, unlike the well-formed orders above, which
    // are refused with a message. The second body is a list, but its id is a text and its rank is
    // missing.
    void anOrderThatIsNoListIsABadRequest()
    {
        QCOMPARE(client->post(CardPolicyEndpoints::sortPath, body(QJsonObject{{"id", 3}, {"rank", 1}})).status, 400);
        QCOMPARE(client->post(CardPolicyEndpoints::sortPath, body(QJsonArray{QJsonObject{{"id", "3"}}})).status, 400);
    }

    void eachStoreHasItsPolicy()
    {
        const QJsonObject mine = policy(101);
        QVERIFY(mine.value("status").toBool());
        const QJsonObject data = mine.value("data").toObject();
        // QJsonObject returns its keys sorted, so this fixes the exact set: an added or missing
        // key fails the test.
        QCOMPARE(data.keys(), (QStringList{"comId", "conditions", "fromDate", "id", "upgradeType"}));
        QCOMPARE(data.value("upgradeType").toInt(), 1);
        QCOMPARE(data.value("fromDate").toString(), QStringLiteral("2024-01-01"));
        const QJsonArray conditions = data.value("conditions").toArray();
        QCOMPARE(conditions.size(), 4);
        // Kind 5 has values in the starting data, which makes it the example of a filled
        // condition.
        const QJsonObject silver = conditionOf(mine, 5);
        QCOMPARE(silver.value("cardName").toString(), QStringLiteral("Thẻ Đồng"));
        QCOMPARE(silver.value("upgradeValue").toInteger(), 5000000);
        QCOMPARE(silver.value("upgradeTime").toInteger(), 12);
        QCOMPARE(silver.value("checked").toBool(), true);
        // A kind without stored values: unticked, no values; the default kind's upgrade is 0.
        const QJsonObject gold = conditionOf(mine, 1);
        QCOMPARE(gold.value("checked").toBool(true), false);
        QVERIFY(gold.value("upgradeValue").isNull());
        QCOMPARE(conditionOf(mine, 3).value("isDefault").toBool(), true);

        // Another store: refused. The other store itself has no policy yet.
        QCOMPARE(policy(102).value("status").toBool(true), false);
        client->setToken(server.login(QStringLiteral("minhkhoa"), 102));
        const QJsonObject other = policy(102).value("data").toObject();
        // A null id marks a store whose policy was never saved. The answer still builds one
        // condition for each of its two kinds, so the screen has something to edit.
        QVERIFY(other.value("id").isNull());
        QCOMPARE(other.value("fromDate").toString(), QString());
        QCOMPARE(other.value("conditions").toArray().size(), 2);
        // Kind 12 is the default of store 102. The fallback of -1 keeps a missing value from
        // passing as the expected 0.
        QCOMPARE(conditionOf(policy(102), 12).value("upgradeValue").toInteger(-1), 0);
    }

    // Shows that an update merges: it overwrites the conditions it names and the policy's own
    // fields, and leaves other kinds and other stores alone.
    void anUpdateStoresTheTickedConditionsSent()
    {
        const QJsonObject answer = client
                                       ->put(CardPolicyEndpoints::updatePath,
                                           body(update(101, {condition(1, 50000000, 5000, 2000, 6.5)}, 2)))
                                       .json();
        // Prints the answer's reason when the update is refused, which says more than a bare
        // failed check.
        QVERIFY2(answer.value("status").toBool(), qPrintable(answer.value("reason").toString()));
        QCOMPARE(answer.value("message").toArray().first().toObject().value("message").toString(),
            QStringLiteral("Cập nhật chính sách thẻ thành công"));
        const QJsonObject after = policy();
        QCOMPARE(after.value("data").toObject().value("upgradeType").toInt(), 2);
        QCOMPARE(after.value("data").toObject().value("fromDate").toString(), QStringLiteral("2025-03-01"));
        const QJsonObject gold = conditionOf(after, 1);
        QCOMPARE(gold.value("checked").toBool(), true);
        QCOMPARE(gold.value("upgradeValue").toInteger(), 50000000);
        QCOMPARE(gold.value("accumValue").toInteger(), 5000);
        QCOMPARE(gold.value("redeemValue").toInteger(), 2000);
        // The time may have a fraction, unlike the points, so it is compared as a double.
        QCOMPARE(gold.value("upgradeTime").toDouble(), 6.5);
        // The kinds not sent keep what they had.
        QCOMPARE(conditionOf(after, 5).value("upgradeValue").toInteger(), 5000000);

        // An update of the other store creates its policy; the first store's stays.
        client->setToken(server.login(QStringLiteral("minhkhoa"), 102));
        QVERIFY(client->put(CardPolicyEndpoints::updatePath, body(update(102, {condition(11, 1000000)})))
                    .json()
                    .value("status")
                    .toBool());
        // The id was null before the first update, so a value here means the policy now exists.
        QVERIFY(!policy(102).value("data").toObject().value("id").isNull());
        QCOMPARE(conditionOf(policy(102), 11).value("upgradeValue").toInteger(), 1000000);
        client->setToken(server.login(QStringLiteral("minhkhoa"), 101));
        // Back in store 101, the value stored before the switch must still be there.
        QCOMPARE(conditionOf(policy(), 1).value("upgradeValue").toInteger(), 50000000);
    }

    // An empty list of conditions means nothing to change, not that the stored ones should be
    // cleared: kind 5 stays ticked.
    void anEmptyUpdateKeepsTheConditions()
    {
        QVERIFY(client->put(CardPolicyEndpoints::updatePath, body(update(101, {}))).json().value("status").toBool());
        QCOMPARE(conditionOf(policy(), 5).value("checked").toBool(), true);
    }

    void aWrongUpdateIsRefusedAndChangesNothing_data()
    {
        QTest::addColumn<QJsonObject>("request");
        QTest::addColumn<QString>("message");
        // The session is of store 101, so comId 102 is refused although kind 11 does belong to
        // that store.
        QTest::newRow("another store") << update(102, {condition(11, 5)})
                                       << QStringLiteral("Không tìm thấy thông tin cửa hàng");
        // Here the store is right, but kind 11 belongs to store 102.
        QTest::newRow("another store's kind")
            << update(101, {condition(11, 5)}) << QStringLiteral("Không tìm thấy thẻ");
        QTest::newRow("type 0") << update(101, {condition(5, 5)}, 0) << QStringLiteral("Căn cứ xét hạng không hợp lệ");
        QTest::newRow("no date") << update(101, {condition(5, 5)}, 1, QString())
                                 << QStringLiteral("Ngày áp dụng không hợp lệ");
        // The date must have the year-first form of the default, 2025-03-01.
        QTest::newRow("a date of another shape") << update(101, {condition(5, 5)}, 1, QStringLiteral("01/03/2025"))
                                                 << QStringLiteral("Ngày áp dụng không hợp lệ");
        // The empty braces are default QJsonValues, which are null, so the tick is the one thing
        // wrong in this condition.
        QTest::newRow("unticked") << update(101, {condition(5, 5, {}, {}, {}, false)})
                                  << QStringLiteral("Thẻ chưa được chọn để áp dụng chính sách");
        QTest::newRow("no upgrade value") << update(101, {condition(5, QJsonValue::Null)})
                                          << QStringLiteral("Giá trị nâng hạng không được để trống!");
        QTest::newRow("negative") << update(101, {condition(5, -1)})
                                  << QStringLiteral("Giá trị chính sách thẻ không hợp lệ");
        // Points are whole numbers: 2.5 is refused here, whereas a time of 6.5 is accepted in the
        // update test.
        QTest::newRow("a fraction of a point")
            << update(101, {condition(5, 5, 2.5)}) << QStringLiteral("Giá trị chính sách thẻ không hợp lệ");
        // Kind 3 is the default at rank 1, which nobody has to upgrade to, so its value must be 0.
        QTest::newRow("default kind's upgrade")
            << update(101, {condition(3, 100)}) << QStringLiteral("Giá trị nâng hạng của thẻ mặc định phải bằng 0");
        // The second condition is refused: the first is not stored either.
        QTest::newRow("one bad of two") << update(101, {condition(1, 7), condition(11, 5)})
                                        << QStringLiteral("Không tìm thấy thẻ");
    }
    void aWrongUpdateIsRefusedAndChangesNothing()
    {
        QFETCH(QJsonObject, request);
        QFETCH(QString, message);
        // Keeps the full answer, so the comparison at the end covers type, date and all conditions
        // together.
        const QJsonObject before = policy();
        const QJsonObject answer = client->put(CardPolicyEndpoints::updatePath, body(request)).json();
        QCOMPARE(answer.value("status").toBool(true), false);
        QCOMPARE(answer.value("message").toArray().first().toObject().value("message").toString(), message);
        QCOMPARE(policy(), before);
    }

    void withoutATokenNothingIsServed()
    {
        client->setToken(QString());
        QCOMPARE(client->get(CardPolicyEndpoints::policyPath).status, 401);
        // This order is also incomplete, yet the answer is 401: the token is checked before the
        // content of the list.
        QCOMPARE(client->post(CardPolicyEndpoints::sortPath, body(ranks({{3, 1}}))).status, 401);
        QCOMPARE(client->put(CardPolicyEndpoints::updatePath, body(update(101, {}))).status, 401);
    }
};

// No GUI is needed, so a QCoreApplication runs the tests; the moc include that follows serves the
// Q_OBJECT class defined in this .cpp file.
QTEST_GUILESS_MAIN(TestBackendCardPolicy)
#include "tst_backend_cardpolicy.moc"
