// The member-card kind endpoints of the stand-in: the list in rank order with each kind's
// holders (the customers whose card names it), its keyword and paging, one kind, and the create,
// update and delete with the back-end's refusals; one default kind per store, always rank 1.
#include "backendclient.h"
#include "cardendpoints.h"
#include "cardkindendpoints.h"
#include "standinbackend.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
const QString kList = CardKindEndpoints::listPath;
// Ends in a slash because kind() appends the id, so id 2 gives .../card/by-id/2; kDelete is built
// the same way.
const QString kById = QStringLiteral("/api/client/page/card/by-id/");
const QString kCreate = CardKindEndpoints::createPath;
const QString kUpdate = CardKindEndpoints::updatePath;
const QString kDelete = QStringLiteral("/api/client/page/card/delete/");

// Keeps the records' order and adds an empty text for a record without a name, so the result has
// as many entries as the records and a nameless one fails the comparison.
QStringList names(const QJsonArray &records)
{
    QStringList out;
    for (const QJsonValue &v : records)
        out << v.toObject().value(QLatin1String("name")).toString();
    return out;
}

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

// Reads the text of the first entry in the answer's message list. An answer without that list
// gives an empty text, as an out-of-range QJsonArray read is undefined, so a comparison fails and
// the test does not crash.
QString firstMessage(const QJsonObject &answer)
{
    return answer.value("message").toArray().first().toObject().value("message").toString();
}
} // namespace

class TestBackendCardKinds : public QObject
{
    Q_OBJECT

    StandInBackend server;
    std::unique_ptr<BackendClient> client;

    // Without an argument this sends an empty keyword, which lists all the kinds of the token's
    // store in the order the server gives them.
    QJsonArray kinds(const QUrlQuery &q = query({{"keyword", ""}}))
    {
        return client->get(kList, q).json().value(QStringLiteral("data")).toArray();
    }
    QJsonObject kind(qint64 id) { return client->get(kById + QString::number(id)).json().value("data").toObject(); }
    // Compares the whole name exactly, so blanks left around a stored name would make it miss. No
    // match gives an empty object, whose rank and id then read as 0.
    QJsonObject kindNamed(const QString &name)
    {
        for (const QJsonValue &v : kinds()) {
            if (v.toObject().value("name").toString() == name)
                return v.toObject();
        }
        return {};
    }
    // Checks uniqueness along with the name: exactly one marked kind gives its name, none gives an
    // empty text, and two give both joined by a bar, which cannot equal the single expected name.
    QString defaultName()
    {
        QStringList out;
        for (const QJsonValue &v : kinds()) {
            if (v.toObject().value("isDefault").toBool())
                out << v.toObject().value("name").toString();
        }
        return out.size() == 1 ? out.first() : out.join(QLatin1Char('|'));
    }
    // Takes the ranks in list order without sorting them, so comparing with 1, 2, 3, 4 proves both
    // the order of the list and that no rank is missing or doubled.
    QList<qint64> ranks()
    {
        QList<qint64> out;
        for (const QJsonValue &v : kinds())
            out << v.toObject().value("rank").toInteger();
        return out;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(server.start()); }
    // Runs before each test, so a test may create, delete or re-rank kinds without affecting the
    // next. The login comes after the reset and selects store 101, the starting point of the tests
    // here.
    void init()
    {
        QVERIFY(server.reset());
        client = std::make_unique<BackendClient>(server.baseUrl());
        client->setToken(server.login(QStringLiteral("minhkhoa"), 101));
    }

    void theListIsInRankOrderWithTheHolders()
    {
        const QJsonObject answer = client->get(kList, query({{"keyword", ""}})).json();
        QVERIFY(answer.value("status").toBool());
        const QJsonArray list = answer.value("data").toArray();
        QCOMPARE(names(list), (QStringList{"Thẻ Thân thiết", "Thẻ Đồng", "Thẻ Bạc", "Thẻ Vàng"}));
        QCOMPARE(answer.value("count").toInteger(), 4);
        QCOMPARE(ranks(), (QList<qint64>{1, 2, 3, 4}));
        const QJsonObject loyal = list.at(0).toObject();
        QVERIFY(loyal.value("isDefault").toBool());
        QCOMPARE(names(loyal.value("customers").toArray()), (QStringList{"Trần Thu Trang", "Lê Minh Tuấn"}));
        QCOMPARE(loyal.value("count").toInteger(), 2);
        // Index 3 is the kind of rank 4, "Thẻ Vàng"; its first holder supplies the customer fields
        // checked below.
        const QJsonObject gold = list.at(3).toObject().value("customers").toArray().first().toObject();
        QCOMPARE(gold.value("name").toString(), QStringLiteral("Nguyễn Thị Lan"));
        QCOMPARE(gold.value("phoneNumber").toString(), QStringLiteral("0912345678"));
        QCOMPARE(gold.value("pointBalance").toInteger(), 120);
        QCOMPARE(gold.value("moneyBalance").toDouble(), 150000.0);
        // The card's information travels as its JSON text; a missing text is "".
        QVERIFY(gold.value("cardInformation").toString().contains(QLatin1String("\"cardId\":1")));
        QCOMPARE(gold.value("email").toString(), QString());
        // Another store's kinds stay its own.
        client->setToken(server.login(QStringLiteral("minhkhoa"), 102));
        // The helper goes through the same client, so the new token alone switches the list to
        // store 102.
        QCOMPARE(names(kinds()), (QStringList{"Thẻ Thành viên", "Thẻ Doanh nghiệp"}));
    }

    void theKeywordAndPaging_data()
    {
        QTest::addColumn<QUrlQuery>("q");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no keyword at all")
            << QUrlQuery() << QStringList{"Thẻ Thân thiết", "Thẻ Đồng", "Thẻ Bạc", "Thẻ Vàng"};
        QTest::newRow("without tone marks") << query({{"keyword", "vang"}}) << QStringList{"Thẻ Vàng"};
        // Matching "DONG" to "Thẻ Đồng" takes three foldings: case, tone marks, and đ to d. The
        // last needs its own rule because Unicode decomposition does not split đ into a d and a
        // mark.
        QTest::newRow("đ and case") << query({{"keyword", "DONG"}}) << QStringList{"Thẻ Đồng"};
        // A search without a match is a success with an empty list, since the test body requires a
        // true status for this row too.
        QTest::newRow("nothing found") << query({{"keyword", "kim cương"}}) << QStringList{};
        // A keyword holding query syntax is one value: no parameter is added by it.
        QTest::newRow("syntax inside") << query({{"keyword", "x&comId=102"}}) << QStringList{};
        // Pages count from 0: page 1 of size 2 skips 1 × 2 kinds and returns the third and fourth.
        QTest::newRow("second page of two")
            << query({{"keyword", ""}, {"page", "1"}, {"size", "2"}}) << QStringList{"Thẻ Bạc", "Thẻ Vàng"};
    }
    void theKeywordAndPaging()
    {
        QFETCH(QUrlQuery, q);
        QFETCH(QStringList, expected);
        const QJsonObject answer = client->get(kList, q).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(names(answer.value("data").toArray()), expected);
    }

    // The path with its slash is the kind list with the holders (without it, another list).
    void theListPathKeepsItsSlash()
    {
        const Answer answer = client->get(kList);
        QCOMPARE(answer.status, 200);
        // Looks for the key itself, as the presence of the holders is what tells this list apart.
        QVERIFY(answer.json().value("data").toArray().first().toObject().contains(QStringLiteral("customers")));
    }

    void oneKindById()
    {
        // Ids and ranks are separate numbers: kind 2 is "Thẻ Bạc", which stands at rank 3 in the
        // list.
        const QJsonObject silver = kind(2);
        QCOMPARE(silver.value("name").toString(), QStringLiteral("Thẻ Bạc"));
        QCOMPARE(names(silver.value("customers").toArray()), QStringList{"Phạm Văn Đức"});
        // Kind 12 belongs to store 102, so under the token of store 101 it is answered as not
        // found.
        const QJsonObject missing = client->get(kById + QStringLiteral("12")).json();
        QVERIFY(!missing.value("status").toBool());
        QCOMPARE(firstMessage(missing), QStringLiteral("Không tìm thấy thẻ"));
    }

    // Follows one kind through its whole life. The later steps need the id that the create step
    // makes the server assign, so the order of the calls matters.
    void createRenameAndDelete()
    {
        // GIVEN a new kind
        QJsonObject answer = client
                                 ->post(kCreate,
                                     body({{"id", QJsonValue::Null}, {"name", "  Thẻ Kim cương "}, {"isDefault", false},
                                         {"status", 1}}))
                                 .json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(firstMessage(answer), QStringLiteral("Tạo thẻ thành công"));
        // The name was sent with blanks around it and is looked up without them, so this finds the
        // kind only if the server trimmed it.
        QJsonObject diamond = kindNamed(QStringLiteral("Thẻ Kim cương"));
        // A new kind that is not the default goes to the end: four kinds exist, so it gets rank 5.
        QCOMPARE(diamond.value("rank").toInteger(), 5);
        QCOMPARE(diamond.value("customers").toArray().size(), 0);
        const qint64 id = diamond.value("id").toInteger();
        // WHEN it is renamed and switched off
        answer = client->put(kUpdate, body({{"id", id}, {"name", "Thẻ Bạch kim"}, {"isDefault", false}, {"status", 0}}))
                     .json();
        QVERIFY(answer.value("status").toBool());
        // Reading by the old id shows that the update changed the record in place and did not
        // create another.
        QCOMPARE(kind(id).value("name").toString(), QStringLiteral("Thẻ Bạch kim"));
        QCOMPARE(kind(id).value("status").toInt(), 0);
        // THEN it can be deleted, and the ranks close up
        answer = client->put(kDelete + QString::number(id), {}).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(firstMessage(answer), QStringLiteral("Xoá thẻ thành công"));
        QCOMPARE(kinds().size(), 4);
        QCOMPARE(ranks(), (QList<qint64>{1, 2, 3, 4}));
    }

    // Kind 2 moves from rank 3 to rank 1. The kinds that stood at 1 and 2 shift down to 2 and 3,
    // and the one at 4 stays where it was.
    void aNewDefaultTakesRankOne()
    {
        const QJsonObject answer
            = client->put(kUpdate, body({{"id", 2}, {"name", "Thẻ Bạc"}, {"isDefault", true}, {"status", 1}})).json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(defaultName(), QStringLiteral("Thẻ Bạc"));
        QCOMPARE(names(kinds()), (QStringList{"Thẻ Bạc", "Thẻ Thân thiết", "Thẻ Đồng", "Thẻ Vàng"}));
        QCOMPARE(ranks(), (QList<qint64>{1, 2, 3, 4}));
        // A new kind made the default takes the mark from the old one.
        client->post(
            kCreate, body({{"id", QJsonValue::Null}, {"name", "Thẻ Mới"}, {"isDefault", true}, {"status", 1}}));
        // A single name here also proves that "Thẻ Bạc" lost its mark; otherwise the helper would
        // return two names joined.
        QCOMPARE(defaultName(), QStringLiteral("Thẻ Mới"));
        QCOMPARE(names(kinds()).first(), QStringLiteral("Thẻ Mới"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("sent");
        QTest::addColumn<QString>("message");
        // Create requests carry a null id, because the server assigns it.
        const QJsonValue none = QJsonValue::Null;
        QTest::newRow("blank name") << "POST" << kCreate
                                    << QJsonObject{{"id", none}, {"name", "  "}, {"isDefault", false}, {"status", 1}}
                                    << "Tên thẻ không được để trống";
        QTest::newRow("name in use, other case")
            << "POST" << kCreate << QJsonObject{{"id", none}, {"name", "thẻ vàng"}, {"isDefault", false}, {"status", 1}}
            << "Tên thẻ đã tồn tại";
        QTest::newRow("status outside its codes")
            << "POST" << kCreate << QJsonObject{{"id", none}, {"name", "Thẻ X"}, {"isDefault", false}, {"status", 2}}
            << "Trạng thái thẻ không hợp lệ";
        // Kind 3 is the store's default. Its mark moves when another kind is made the default;
        // taking it away directly would leave the store without one.
        QTest::newRow("the default loses its mark")
            << "PUT" << kUpdate
            << QJsonObject{{"id", 3}, {"name", "Thẻ Thân thiết"}, {"isDefault", false}, {"status", 1}}
            << "Cửa hàng phải có một thẻ mặc định";
        QTest::newRow("the default switched off")
            << "PUT" << kUpdate
            << QJsonObject{{"id", 3}, {"name", "Thẻ Thân thiết"}, {"isDefault", true}, {"status", 0}}
            << "Không thể ngừng hoạt động thẻ mặc định";
        QTest::newRow("unknown kind") << "PUT" << kUpdate
                                      << QJsonObject{{"id", 12}, {"name", "Thẻ X"}, {"isDefault", false}, {"status", 1}}
                                      << "Không tìm thấy thẻ";
        // The empty object stands for a request without a body; refusals() turns it into empty
        // bytes.
        QTest::newRow("delete the default") << "PUT" << kDelete + "3" << QJsonObject{} << "Không thể xoá thẻ mặc định";
        // Kind 1 is "Thẻ Vàng", which a customer holds in the starting data.
        QTest::newRow("delete a held kind")
            << "PUT" << kDelete + "1" << QJsonObject{} << "Thẻ đang có khách hàng, không thể xoá";
        QTest::newRow("delete another store's") << "PUT" << kDelete + "11" << QJsonObject{} << "Không tìm thấy thẻ";
    }
    void refusals()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QJsonObject, sent);
        QFETCH(QString, message);
        // The snapshot is read straight from the server's collection, so it compares whole stored
        // records and not just the fields an answer shows.
        const QList<QJsonObject> before = server.collection(CardEndpoints::kindsCollection)->records(0);
        const QJsonObject answer
            = client->send(method.toLatin1(), path, sent.isEmpty() ? QByteArray() : body(sent)).json();
        QVERIFY(!answer.value("status").toBool());
        QCOMPARE(firstMessage(answer), message);
        // A refusal must leave no trace: a rank, mark or name changed before the refusal would
        // show up here.
        QCOMPARE(server.collection(CardEndpoints::kindsCollection)->records(0), before);
    }
};

// Runs the tests on a QCoreApplication, without a display. The moc file included next is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBackendCardKinds)
#include "tst_backend_cardkinds.moc"
