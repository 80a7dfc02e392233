// The customer book and member cards of the stand-in: creating (a code, the store's default card,
// balances never below 0), updating (balances untouched), deleting, the card changes of every kind
// with their history, the default card kind, the kinds list and the outside company lookup.
#include "backendclient.h"
#include "customerendpoints.h"
#include "standinbackend.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv::backend;

namespace {
// The trailing slash matters: the tests append the last part of the path directly, such as by-id/
// with a number, create, update or delete/ with a number.
const QString kCustomerPrefix = QStringLiteral("/api/client/page/customer/");
const QString kSavePoint = QStringLiteral("/api/client/page/card/save-point");
const QString kHistory = QStringLiteral("/api/client/page/card/history/get-all");
} // namespace

class TestBackendCustomers : public QObject
{
    Q_OBJECT

    std::unique_ptr<BackendClient> client(qint64 company = 101)
    {
        // Each call logs in anew and hands out its own client, so one test can act for two stores
        // without swapping tokens. The token decides which store's customers are reachable; the
        // account changes with the store, and a company other than 102 uses the first store's
        // account.
        auto c = std::make_unique<BackendClient>(m_backend.baseUrl());
        c->setToken(m_backend.login(
            company == 102 ? QStringLiteral("thungan.baichay") : QStringLiteral("thungan.giobien"), company));
        return c;
    }
    QJsonObject customer(qint64 id, qint64 company = 101)
    {
        // The temporary client lives until the end of this full expression, so the answer is
        // already parsed when the client goes. The whole answer is returned, because callers need
        // its status as well as its data.
        return client(company)->get(kCustomerPrefix + QStringLiteral("by-id/") + QString::number(id)).json();
    }
    // Fetches one page of a customer's card movements, counting pages from 0. Type "1" asks for
    // the point movements, "2" for the money movements and an empty type for both. Just the data
    // array comes back; an answer without one reads as an empty array.
    QJsonArray history(qint64 customerId, const QString &type, int page = 0, int size = 10)
    {
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("page"), QString::number(page));
        q.addQueryItem(QStringLiteral("size"), QString::number(size));
        q.addQueryItem(QStringLiteral("customerId"), QString::number(customerId));
        q.addQueryItem(QStringLiteral("type"), type);
        // The store is fixed at 101 to match the default login of client(), so this helper suits
        // customers of that store alone.
        q.addQueryItem(QStringLiteral("comId"), QStringLiteral("101"));
        q.addQueryItem(QStringLiteral("getWithPaging"), QStringLiteral("true"));
        return client()->get(kHistory, q).json().value("data").toArray();
    }
    // Asks the outside company lookup, which takes its own access value in the Authorization
    // header instead of a login token. The Answer is returned whole so that companyLookup() can
    // check the HTTP status next to the body.
    Answer lookup(const QByteArray &access, const QString &taxCode)
    {
        QUrl url(m_backend.baseUrl() + CustomerEndpoints::companyInfoPath);
        QUrlQuery q;
        // Encoding the code first keeps it one value: "5701234567&taxCode=0101234567" becomes
        // "5701234567%26taxCode%3D0101234567", so its ampersand cannot begin a second taxCode
        // item. A dash is left as it is, and the encoded text is plain ASCII, which makes
        // fromLatin1 enough.
        q.addQueryItem(QStringLiteral("taxCode"), QString::fromLatin1(QUrl::toPercentEncoding(taxCode)));
        url.setQuery(q);
        QNetworkRequest request(url);
        // A null access value sends the request without the header, which is a different case from
        // sending a wrong value. The last two rows of companyLookup_data() need both.
        if (!access.isNull())
            request.setRawHeader("Authorization", access);
        // No token is set on this client. The hand-built request goes straight through its network
        // manager, and wait() returns the answer before the client leaves scope.
        BackendClient c(m_backend.baseUrl());
        return BackendClient::wait(c.nam().get(request));
    }

private Q_SLOTS:
    // Runs before every test function and every data row. The data is reset each time, while the
    // server is started just once and then kept listening. A 0 from start() means failure, and a
    // failure here makes Qt Test skip the test function.
    void init()
    {
        QVERIFY(m_backend.reset());
        if (!m_backend.isListening())
            QVERIFY(m_backend.start() != 0);
    }

    // The body gives opening balances but neither a card kind nor a card code, so the kind has to
    // come from the store's default. The balances travel inside cardInformation and come back at
    // the top level of the customer as pointBalance and moneyBalance.
    void createGivesCodeAndDefaultCard()
    {
        const QJsonObject o = client()
                                  ->post(kCustomerPrefix + QStringLiteral("create"),
                                      J("{'name':'Đỗ Thị Hà','code2':'','address':null,'phoneNumber':'0977000111',"
                                        "'email':null,'taxCode':null,'idNumber':null,'description':null,'comId':101,"
                                        "'type':1,'city':null,'district':null,'gender':2,"
                                        "'cardInformation':{'cardCode':null,'point':5,'amount':10000},"
                                        "'birthday':''}"))
                                  .json();
        QVERIFY(o.value("status").toBool());
        const QJsonObject c = o.value("data").toObject();
        const qint64 id = c.value("id").toInteger();
        QVERIFY(id > 0);
        QCOMPARE(c.value("comId").toInteger(), 101);
        // The body carries no code, so the server has to assign one. The check stops at the prefix
        // and does not depend on how the numbers run.
        QVERIFY(c.value("code").toString().startsWith(QStringLiteral("KH")));
        QCOMPARE(c.value("pointBalance").toInteger(), 5);
        QCOMPARE(c.value("moneyBalance").toDouble(), 10000.0);
        const QJsonObject card = c.value("cardInformation").toObject();
        QCOMPARE(card.value("cardId").toInteger(), 3); // the store's default kind
        QCOMPARE(card.value("cardName").toString(), QStringLiteral("Thẻ Thân thiết"));
        // A point of it is worth what the store's card policy says of that kind.
        QCOMPARE(card.value("redeemValue").toInteger(), 1000);
        // Reading the customer back through a new login shows that the record was stored and not
        // merely echoed in the answer to create.
        QCOMPARE(customer(id).value("data").toObject().value("name").toString(), QStringLiteral("Đỗ Thị Hà"));
        // Another store does not see it.
        QVERIFY(!customer(id, 102).value("status").toBool());
    }

    // Each row breaks a single rule and names the exact reason text expected, so a refusal for
    // some other cause does not pass.
    void createRefusals_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // The name is two spaces, not empty: the check has to look at the trimmed name.
        QTest::newRow("no name") << J("{'name':'  ','type':1,'cardInformation':{}}")
                                 << QStringLiteral("Tên khách hàng không được để trống");
        QTest::newRow("no type") << J("{'name':'A','cardInformation':{}}")
                                 << QStringLiteral("Loại khách hàng không hợp lệ");
        // Points and money share one message but are tested apart, each with the other at 0, so
        // dropping either half of the check makes a row fail.
        QTest::newRow("negative points") << J("{'name':'A','type':1,'cardInformation':{'point':-1,'amount':0}}")
                                         << QStringLiteral("Số điểm và số tiền trên thẻ không được âm");
        QTest::newRow("negative money") << J("{'name':'A','type':3,'cardInformation':{'point':0,'amount':-5}}")
                                        << QStringLiteral("Số điểm và số tiền trên thẻ không được âm");
    }
    void createRefusals()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        // The records are counted in the collection itself, not over HTTP, before and after the
        // request. A refused create must leave the number the same.
        const qsizetype before = m_backend.collection(QStringLiteral("customer"))->records(101).size();
        const QJsonObject o = client()->post(kCustomerPrefix + QStringLiteral("create"), body).json();
        QVERIFY(!o.value("status").toBool());
        QCOMPARE(o.value("reason").toString(), message);
        QCOMPARE(m_backend.collection(QStringLiteral("customer"))->records(101).size(), before);
    }

    // Customer 2 already holds a card, so the card part of an update must not touch the balances.
    // The body claims 99,999 points and 99,999,999 ₫, yet 120 points and 150,000 ₫ have to remain,
    // while the name and type do change.
    void updateKeepsBalances()
    {
        const QJsonObject o = client()
                                  ->put(kCustomerPrefix + QStringLiteral("update"),
                                      J("{'id':2,'name':'Nguyễn Thị Lan Anh','code2':'L2','address':'Hạ Long',"
                                        "'phoneNumber':null,'email':'','taxCode':'','idNumber':'','description':'',"
                                        "'comId':101,'type':2,'city':'','district':'','gender':2,"
                                        "'cardInformation':{'cardId':2,'cardCode':1001,'cardName':'x','point':99999,"
                                        "'amount':99999999},'birthday':''}"))
                                  .json();
        QVERIFY(o.value("status").toBool());
        const QJsonObject c = customer(2).value("data").toObject();
        QCOMPARE(c.value("name").toString(), QStringLiteral("Nguyễn Thị Lan Anh"));
        QCOMPARE(c.value("type").toInteger(), 2);
        QCOMPARE(c.value("pointBalance").toInteger(), 120);
        QCOMPARE(c.value("moneyBalance").toDouble(), 150000.0);
        const QJsonObject card = c.value("cardInformation").toObject();
        // The points appear twice, at the top level and inside the card, and the two must agree.
        QCOMPARE(card.value("point").toInteger(), 120);
        QCOMPARE(card.value("cardId").toInteger(), 2);
        // The body sent "x" as the card name. The name has to come from kind 2 and not from the
        // request.
        QCOMPARE(card.value("cardName").toString(), QStringLiteral("Thẻ Bạc"));
    }

    // The counterpart of updateKeepsBalances(): customer 4 has no card yet, so an update may open
    // one. Its 15 points and 30,000 ₫ are taken as opening balances, the sent code 777 is kept,
    // and the null kind becomes the default kind 3.
    void updateGivesOpeningBalancesWithoutACard()
    {
        const QJsonObject o = client()
                                  ->put(kCustomerPrefix + QStringLiteral("update"),
                                      J("{'id':4,'name':'Vũ Thị Hồng Nhung','type':1,'gender':2,"
                                        "'cardInformation':{'cardId':null,'cardCode':777,'cardName':'',"
                                        "'point':15,'amount':30000}}"))
                                  .json();
        QVERIFY(o.value("status").toBool());
        const QJsonObject c = customer(4).value("data").toObject();
        QCOMPARE(c.value("pointBalance").toInteger(), 15);
        QCOMPARE(c.value("moneyBalance").toDouble(), 30000.0);
        QCOMPARE(c.value("cardInformation").toObject().value("cardCode").toInteger(), 777);
        QCOMPARE(c.value("cardInformation").toObject().value("cardId").toInteger(), 3);
        // A card holder's points in the body are not taken; a negative opening balance is refused.
        QVERIFY(client()
                    ->put(kCustomerPrefix + QStringLiteral("update"),
                        J("{'id':3,'name':'Phạm Văn Đức','type':1,'cardInformation':{'point':-1,'amount':0}}"))
                    .json()
                    .value("status")
                    .toBool());
        // Customer 3 already has a card, so the -1 in the body is ignored instead of refused: the
        // update succeeds and the 35 points stay.
        QCOMPARE(customer(3).value("data").toObject().value("pointBalance").toInteger(), 35);
        // The same negative points sent for customer 1 count as an opening balance, so here the
        // sign is checked and the update refused.
        QCOMPARE(client()
                     ->put(kCustomerPrefix + QStringLiteral("update"),
                         J("{'id':1,'name':'Khách lẻ','type':1,'cardInformation':{'point':-1,'amount':0}}"))
                     .json()
                     .value("reason")
                     .toString(),
            QStringLiteral("Số điểm và số tiền trên thẻ không được âm"));
        QCOMPARE(customer(1).value("data").toObject().value("pointBalance").toInteger(), 0);
    }

    void updateRefusals()
    {
        auto c = client();
        QCOMPARE(c->put(kCustomerPrefix + QStringLiteral("update"), J("{'id':999,'name':'A','type':1}"))
                     .json()
                     .value("reason")
                     .toString(),
            QStringLiteral("Không tìm thấy khách hàng"));
        // A customer of store 102 is not reachable from 101.
        QVERIFY(!c->put(kCustomerPrefix + QStringLiteral("update"), J("{'id':8,'name':'A','type':1}"))
                     .json()
                     .value("status")
                     .toBool());
        // Kind 12 is refused although the customer and the other fields are acceptable. The body
        // also carries a new name, which the last check of this test relies on.
        QCOMPARE(c->put(kCustomerPrefix + QStringLiteral("update"),
                      J("{'id':2,'name':'A','type':1,'cardInformation':{'cardId':12}}"))
                     .json()
                     .value("reason")
                     .toString(),
            QStringLiteral("Hạng thẻ không hợp lệ"));
        // The refused update asked for the name "A". Finding the old name shows that the card kind
        // is checked before anything is written.
        QCOMPARE(customer(2).value("data").toObject().value("name").toString(), QStringLiteral("Nguyễn Thị Lan"));
    }

    // Deleting is a PUT with the id in the path and an empty body.
    void deleteCustomer()
    {
        auto c = client();
        QVERIFY(c->put(kCustomerPrefix + QStringLiteral("delete/4"), {}).json().value("status").toBool());
        QVERIFY(!customer(4).value("status").toBool());
        // Deleting the same id again is refused as not found; it does not count as a second
        // success.
        QCOMPARE(c->put(kCustomerPrefix + QStringLiteral("delete/4"), {}).json().value("reason").toString(),
            QStringLiteral("Không tìm thấy khách hàng"));
        // Customer 1 is protected from deletion with a reason of its own, and must still be
        // readable afterwards.
        QCOMPARE(c->put(kCustomerPrefix + QStringLiteral("delete/1"), {}).json().value("reason").toString(),
            QStringLiteral("Không thể xóa khách lẻ"));
        QVERIFY(customer(1).value("status").toBool());
    }

    // KH5 (id 18) holds 150 points and 20,000 ₫ on a card at 100 ₫ a point.
    void cardChanges_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("points");
        QTest::addColumn<double>("money");
        // The last two columns hold the type expected on the newest row of the point list and of
        // the money list. An empty string means that the change must add no row to that list.
        QTest::addColumn<QString>("pointRowType");
        QTest::addColumn<QString>("moneyRowType");
        // Type 0 adds money alone: 20,000 + 50,000 = 70,000 ₫, with the points still at 150.
        QTest::newRow("recharge 50,000") << J(
            "{'comId':101,'customerIds':[18],'type':0,'amount':50000,'point':0,'description':'nạp'}")
                                         << qint64(150) << 70000.0 << QString() << QStringLiteral("0");
        QTest::newRow("add 30 points") << J("{'comId':101,'customerIds':[18],'type':1,'amount':0,'point':30}")
                                       << qint64(180) << 20000.0 << QStringLiteral("1") << QString();
        // The upper edge of a subtraction: taking exactly the 150 points held is allowed and
        // leaves 0. One point more is refused in cardRefusalsChangeNothing_data().
        QTest::newRow("subtract all 150 points")
            << J("{'comId':101,'customerIds':[18],'type':2,'amount':0,'point':150}") << qint64(0) << 20000.0
            << QStringLiteral("2") << QString();
        // Type 3 turns points into money: 40 points at 100 ₫ give 4,000 ₫, so 150 - 40 = 110
        // points and 20,000 + 4,000 = 24,000 ₫. It is the one change here that writes to both
        // lists, as type 3 among the points and type 5 among the money.
        QTest::newRow("exchange 40 points") << J("{'comId':101,'customerIds':[18],'type':3,'amount':4000,'point':40}")
                                            << qint64(110) << 24000.0 << QStringLiteral("3") << QStringLiteral("5");
    }
    void cardChanges()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, points);
        QFETCH(double, money);
        QFETCH(QString, pointRowType);
        QFETCH(QString, moneyRowType);
        const QJsonObject o = client()->post(kSavePoint, body).json();
        // On a refusal the server's own reason is printed, which tells more than a bare false.
        QVERIFY2(o.value("status").toBool(), qPrintable(o.value("reason").toString()));
        const QJsonObject c = customer(18).value("data").toObject();
        QCOMPARE(c.value("pointBalance").toInteger(), points);
        QCOMPARE(c.value("moneyBalance").toDouble(), money);
        QCOMPARE(c.value("cardInformation").toObject().value("point").toInteger(), points);
        // The newest movement of each list is this change's.
        const QJsonArray pointRows = history(18, QStringLiteral("1"));
        // Customer 18 starts with one point movement and no money movement. The sizes below
        // therefore show whether this change added exactly one row or none.
        const QJsonArray moneyRows = history(18, QStringLiteral("2"));
        if (pointRowType.isEmpty()) {
            QCOMPARE(pointRows.size(), 1); // the seeded one
        } else {
            QCOMPARE(pointRows.size(), 2);
            // The number is compared as text because the column uses an empty string for "no row",
            // which a number could not express as plainly.
            QCOMPARE(QString::number(pointRows.first().toObject().value("type").toInteger()), pointRowType);
            QCOMPARE(pointRows.first().toObject().value("cardName").toString(), QStringLiteral("Thẻ Thân thiết"));
        }
        if (moneyRowType.isEmpty()) {
            QVERIFY(moneyRows.isEmpty());
        } else {
            QCOMPARE(moneyRows.size(), 1);
            QCOMPARE(QString::number(moneyRows.first().toObject().value("type").toInteger()), moneyRowType);
        }
    }

    void cardRefusalsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // One point over the 150 held, the nearest amount that must fail.
        QTest::newRow("subtract more than held")
            << J("{'comId':101,'customerIds':[18],'type':2,'amount':0,'point':151}")
            << QStringLiteral("Khách hàng Trần Thu Trang không đủ điểm để trừ");
        QTest::newRow("negative points added") << J("{'comId':101,'customerIds':[18],'type':1,'amount':0,'point':-5}")
                                               << QStringLiteral("Số điểm và số tiền không được âm");
        QTest::newRow("negative recharge") << J("{'comId':101,'customerIds':[18],'type':0,'amount':-100,'point':0}")
                                           << QStringLiteral("Số điểm và số tiền không được âm");
        // What counts as nothing to do depends on the type: a recharge looks at the amount, while
        // adding points looks at the points. That is why this row and the "no points to add" row
        // expect different messages.
        QTest::newRow("a recharge of 0") << J("{'comId':101,'customerIds':[18],'type':0,'amount':0,'point':0}")
                                         << QStringLiteral("Số tiền nạp phải lớn hơn 0");
        QTest::newRow("no points to add") << J("{'comId':101,'customerIds':[18],'type':1,'amount':0,'point':0}")
                                          << QStringLiteral("Số điểm phải lớn hơn 0");
        QTest::newRow("a customer without a card")
            << J("{'comId':101,'customerIds':[4],'type':0,'amount':1000,'point':0}")
            << QStringLiteral("Khách hàng Vũ Thị Hồng Nhung chưa có thẻ thành viên");
        // Customer 18 could give 40 points of 150, but customer 3 has just 35. The request must
        // fail as a whole; 18 comes first in the list, so code that wrote customer by customer
        // would already have changed it.
        QTest::newRow("one of two cannot") << J("{'comId':101,'customerIds':[18,3],'type':2,'amount':0,'point':40}")
                                           << QStringLiteral("Khách hàng Phạm Văn Đức không đủ điểm để trừ");
    }
    void cardRefusalsChangeNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        // Whole answers are kept for comparison, so a change in any field of either customer is
        // noticed, not just one in the balances.
        const QJsonObject before18 = customer(18);
        const QJsonObject before3 = customer(3);
        const QJsonObject o = client()->post(kSavePoint, body).json();
        QVERIFY(!o.value("status").toBool());
        QCOMPARE(o.value("reason").toString(), message);
        QCOMPARE(customer(18), before18);
        QCOMPARE(customer(3), before3);
        // With an empty type both lists are asked for, and the one seeded row must still be alone:
        // a refusal leaves no history.
        QCOMPARE(history(18, QString()).size(), 1);
    }

    // Twelve additions on top of one seeded point movement make 13 rows, which pages of 10 split
    // into 10, 3 and 0.
    void historyPages()
    {
        auto c = client();
        // The points grow with each round, so a row's value tells when it was added and the order
        // can be checked.
        for (int i = 1; i <= 12; ++i)
            QVERIFY(c->post(kSavePoint,
                         J("{'comId':101,'customerIds':[2],'type':1,'amount':0,'point':") + QByteArray::number(i) + "}")
                        .json()
                        .value("status")
                        .toBool());
        const QJsonArray first = history(2, QStringLiteral("1"));
        QCOMPARE(first.size(), 10);
        QCOMPARE(first.first().toObject().value("point").toDouble(), 12.0); // newest first
        const QJsonArray second = history(2, QStringLiteral("1"), 1);
        QCOMPARE(second.size(), 3); // 2 more and the seeded one
        QVERIFY(history(2, QStringLiteral("1"), 2).isEmpty());
        // Adding points writes no money movement, so this list keeps its two seeded rows. Together
        // with the 13 point rows they make the 15 of the next check.
        QCOMPARE(history(2, QStringLiteral("2")).size(), 2);
        QCOMPARE(history(2, QString(), 0, 100).size(), 15);
        // Another store's token sees none of them.
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("customerId"), QStringLiteral("2"));
        q.addQueryItem(QStringLiteral("comId"), QStringLiteral("101"));
        // The query names store 101, but the token belongs to 102. The token decides, so the
        // request is refused outright and not answered with an empty list.
        QVERIFY(!client(102)->get(kHistory, q).json().value("status").toBool());
    }

    void defaultCardAndKinds()
    {
        auto c = client();
        const QJsonObject d = c->get(QStringLiteral("/api/client/page/card/get-default/101")).json();
        QVERIFY(d.value("status").toBool());
        QCOMPARE(d.value("data").toObject().value("id").toInteger(), 3);
        QCOMPARE(d.value("data").toObject().value("name").toString(), QStringLiteral("Thẻ Thân thiết"));
        // The token is for store 101, so asking for the default card of 102 is refused.
        QVERIFY(!c->get(QStringLiteral("/api/client/page/card/get-default/102")).json().value("status").toBool());
        const QJsonObject kinds = c->get(QStringLiteral("/api/client/page/card/get-all")).json();
        QCOMPARE(kinds.value("data").toArray().size(), 4);
        // Emptying the collection directly sets up a store without card kinds, where the list must
        // come back empty. The reset in init() undoes this before the next test.
        m_backend.collection(QStringLiteral("card"))->clear();
        QVERIFY(c->get(QStringLiteral("/api/client/page/card/get-all")).json().value("data").toArray().isEmpty());
    }

    // Two kinds of failure are kept apart: a bad or absent access value gives HTTP 401, while a
    // code that matches no company still gives 200 with success false.
    void companyLookup_data()
    {
        QTest::addColumn<QByteArray>("access");
        QTest::addColumn<QString>("taxCode");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("name");
        const QByteArray demo = CustomerEndpoints::demoCompanyAccessValue.toUtf8();
        QTest::newRow("known") << demo << QStringLiteral("5701234567") << 200 << true
                               << QStringLiteral("Công ty TNHH Thương mại Hạ Long Xanh");
        QTest::newRow("a branch code with its dash") << demo << QStringLiteral("0312345678-001") << 200 << true
                                                     << QStringLiteral("Chi nhánh Công ty TNHH Cà phê Bến Nghé");
        QTest::newRow("unknown") << demo << QStringLiteral("9999999999") << 200 << false << QString();
        // Taken as one value, this text matches no company. If its ampersand split the query, the
        // first part alone would be the known code of the first row and the lookup would succeed.
        QTest::newRow("a code with query syntax")
            << demo << QStringLiteral("5701234567&taxCode=0101234567") << 200 << false << QString();
        QTest::newRow("wrong access value")
            << QByteArray("nope") << QStringLiteral("5701234567") << 401 << false << QString();
        QTest::newRow("no access value") << QByteArray() << QStringLiteral("5701234567") << 401 << false << QString();
    }
    void companyLookup()
    {
        QFETCH(QByteArray, access);
        QFETCH(QString, taxCode);
        QFETCH(int, status);
        QFETCH(bool, success);
        QFETCH(QString, name);
        const Answer a = lookup(access, taxCode);
        QCOMPARE(a.status, status);
        const QJsonObject o = a.json();
        QCOMPARE(o.value("success").toBool(), success);
        // A failed lookup has no company name. The missing value reads as an empty string, which
        // equals the empty name in the row, so one comparison serves both outcomes.
        QCOMPARE(o.value("data").toObject().value("ComName").toString(), name);
        if (!success)
            QVERIFY(!o.value("error").toString().isEmpty());
    }

private:
    // A member and not a local of the tests, so the listening server outlives each of them and
    // init() has to start it just once.
    StandInBackend m_backend;
};

// The guiless main still creates an application object with an event loop, which the network
// requests need, but no window system.
QTEST_GUILESS_MAIN(TestBackendCustomers)
#include "tst_backend_customers.moc"
