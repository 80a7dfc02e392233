// To whom a voucher applies, as the stand-in keeps it: the rows of card kinds and customers with
// their state, the plain apply that toggles the changed rows, the apply-all that first links or
// unlinks every row of the type, both request bodies (the promotion sheet's and the simple-voucher
// sheet's key orders), and the refusals that change nothing.
#include "backendclient.h"
#include "standinbackend.h"
#include "voucherapplyendpoints.h"

#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv;
using namespace qorv::backend;

namespace {
// The request bodies below write their ids as literals (101, 1, 3, 6), so changing one of these
// constants alone would leave the bodies asking for the old store or voucher.
const QString kDetail = VoucherApplyEndpoints::detailPath;
const QString kApply = VoucherApplyEndpoints::applyPath;
const QString kApplyAll = VoucherApplyEndpoints::applyAllPath;
constexpr qint64 kCafe = 101;
constexpr qint64 kFuel = 102;
constexpr qint64 kPromotion = 1;     // KM01 of the café
constexpr qint64 kSimpleVoucher = 3; // KM03 of the café, a simple voucher
constexpr qint64 kFuelPromotion = 6; // KM01 of the fuel store

// Page counts from 0, and the default size of 20 is larger than the seven customers or four card
// kinds of the café, so a read with the defaults holds the whole list. The store sent is the
// café's whatever voucher is asked for, which lets a test ask for the fuel store's voucher from
// the café.
QUrlQuery rowsQuery(qint64 type, qint64 voucherId, const QString &keyword = {}, qint64 page = 0, qint64 size = 20)
{
    // The promotion sheet's order: type, page, size, comId, voucherId, keyword, getDefault.
    QUrlQuery q;
    q.addQueryItem("type", QString::number(type));
    q.addQueryItem("page", QString::number(page));
    q.addQueryItem("size", QString::number(size));
    q.addQueryItem("comId", QString::number(kCafe));
    q.addQueryItem("voucherId", QString::number(voucherId));
    q.addQueryItem("keyword", keyword);
    q.addQueryItem("getDefault", "false");
    return q;
}

// Bodies are written with single quotes so that the C++ literals need no escaped double quotes.
QByteArray text(const char *json)
{
    return J(json);
}

QString reason(const QJsonObject &answer)
{
    return answer.value("reason").toString();
}

// An answer without a message list gives an empty string here, since Qt reads a missing array
// element as undefined. A comparison with an expected code then fails normally instead of
// crashing.
QString firstCode(const QJsonObject &answer)
{
    return answer.value("message").toArray().first().toObject().value("code").toString();
}

// "cardId:linked" (or "customerId:linked") of each row, linked as 1 or 0.
QStringList states(const QJsonArray &rows, const char *key)
{
    // The order of the rows is kept, so comparing the result checks the sorting as well as the
    // links. A row with cardId 3, a link id and a voucherId becomes "3:1"; with both null it
    // becomes "3:0".
    QStringList out;
    for (const QJsonValue &v : rows) {
        const QJsonObject row = v.toObject();
        // Only a written null counts as not linked. A key that is left out reads as undefined,
        // which is not null, and would count as linked.
        const bool linked = !row.value("voucherId").isNull();
        // The link id and the voucher id must be set together or null together. One row that
        // breaks this replaces the whole result with a single text that matches no expected list,
        // so the test fails and shows why.
        if (linked != !row.value("id").isNull())
            return {QStringLiteral("id and voucherId disagree")};
        out << QStringLiteral("%1:%2").arg(row.value(QLatin1String(key)).toInteger()).arg(linked ? 1 : 0);
    }
    return out;
}
} // namespace

// One server runs for the whole class, and init() resets it, so each test starts without links and
// may count them from 0. Changes go through HTTP; the results are read back over HTTP or counted
// in the server's own collection.
class TestBackendVoucherApply : public QObject
{
    Q_OBJECT

    StandInBackend server;
    // Made anew by init(), so a token that one test swaps for another store's does not reach the
    // next test.
    std::unique_ptr<BackendClient> client;

    // Returns the whole answer rather than its rows, because callers also check its status, its
    // count and its refusal code.
    QJsonObject rows(qint64 type, qint64 voucherId, const QString &keyword = {}, qint64 page = 0, qint64 size = 20)
    {
        return client->get(kDetail, rowsQuery(type, voucherId, keyword, page, size)).json();
    }
    // Type 1 asks for card kinds, whose rows are keyed by cardId; customerStates() does the same
    // with type 2 and customerId. The key has to match the type, since a key the rows lack would
    // read as 0.
    QStringList cardStates(qint64 voucherId = kPromotion)
    {
        return states(rows(1, voucherId).value("data").toArray(), "cardId");
    }
    QStringList customerStates(qint64 voucherId = kPromotion)
    {
        return states(rows(2, voucherId).value("data").toArray(), "customerId");
    }
    // Looks into the server's collection without naming a voucher or a type, so it also shows
    // links that cardStates() and customerStates() would miss: one under another voucher, or a
    // second link for the same row.
    qint64 linkCount() { return server.collection(VoucherApplyEndpoints::linkCollection)->records().size(); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(server.start()); }
    // Qt Test calls this before each test function and again before each data row, so rows of one
    // table cannot affect each other. The token must be set before a test sends its first request,
    // as the login chooses the café as the store.
    void init()
    {
        QVERIFY(server.reset());
        client = std::make_unique<BackendClient>(server.baseUrl());
        client->setToken(server.login(QStringLiteral("minhkhoa"), kCafe));
    }

    void cardKindsComeByRankWithTheirHolders()
    {
        const QJsonObject answer = rows(1, kPromotion);
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(answer.value("count").toInteger(), 4);
        const QJsonArray data = answer.value("data").toArray();
        // Comparing the compact text checks the exact set of keys, and that id and voucherId are
        // written out as null. Qt writes object keys in sorted order, so the expected text must
        // list them alphabetically.
        QCOMPARE(QJsonDocument(data.first().toObject()).toJson(QJsonDocument::Compact),
            text("{'cardId':3,'cardName':'Thẻ Thân thiết','id':null,'totalCustomer':2,'voucherId':null}"));
        QStringList names;
        QList<qint64> holders;
        for (const QJsonValue &v : data) {
            names << v["cardName"].toString();
            holders << v["totalCustomer"].toInteger();
        }
        // By id this order is 3, 5, 2, 1, which is the order every card list in the other tests
        // expects.
        QCOMPARE(names, (QStringList{"Thẻ Thân thiết", "Thẻ Đồng", "Thẻ Bạc", "Thẻ Vàng"}));
        QCOMPARE(holders, (QList<qint64>{2, 1, 1, 1}));
    }

    void customersLeaveSuppliersOutAndSearch_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<qint64>("count");
        QTest::newRow("all") << QString()
                             << QStringList{"Khách lẻ", "Nguyễn Thị Lan", "Phạm Văn Đức", "Vũ Thị Hồng Nhung",
                                    "Trần Thu Trang", "Lê Minh Tuấn", "Đặng Thị Hoa"}
                             << qint64(7);
        // The keyword "thi" has to find "Thị", so accents are ignored in the match. Three of the
        // seven names contain it.
        QTest::newRow("without accents") << QStringLiteral("thi")
                                         << QStringList{"Nguyễn Thị Lan", "Vũ Thị Hồng Nhung", "Đặng Thị Hoa"}
                                         << qint64(3);
        QTest::newRow("phone") << QStringLiteral("0912") << QStringList{"Nguyễn Thị Lan"} << qint64(1);
        // A search that finds only a supplier is still a successful answer, with a count of 0 and
        // no rows.
        QTest::newRow("a supplier") << QStringLiteral("Tây Nguyên") << QStringList{} << qint64(0);
    }
    void customersLeaveSuppliersOutAndSearch()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, names);
        QFETCH(qint64, count);
        const QJsonObject answer = rows(2, kPromotion, keyword);
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(answer.value("count").toInteger(), count);
        QStringList got;
        for (const QJsonValue &v : answer.value("data").toArray())
            got << v["customerName"].toString();
        QCOMPARE(got, names);
    }

    void customerRowsCarryTheirKeys()
    {
        // The keyword narrows the list to one customer, so the whole row can be compared without
        // depending on the sort order.
        const QJsonArray data = rows(2, kPromotion, QStringLiteral("Lan")).value("data").toArray();
        QCOMPARE(data.size(), 1);
        QCOMPARE(QJsonDocument(data.first().toObject()).toJson(QJsonDocument::Compact),
            text("{'code2':'KH2','customerId':2,'customerName':'Nguyễn Thị Lan','id':null,'taxCode':null,"
                 "'voucherId':null}"));
    }

    void rowsComePageByPage()
    {
        // Page 1 of size 3 skips customers 1, 2 and 3 and returns 4, 18 and 19; customer 20 would
        // be on page 2. The count stays 7 because it covers all matches, not the page.
        const QJsonObject second = rows(2, kPromotion, {}, 1, 3);
        QCOMPARE(second.value("count").toInteger(), 7);
        QCOMPARE(states(second.value("data").toArray(), "customerId"), (QStringList{"4:0", "18:0", "19:0"}));
    }

    // Each item flips the state of its row, and rows that are not named keep theirs. The second
    // request needs the link id created by the first, so the two must run in this order.
    void applyTogglesTheChangedRows()
    {
        // GIVEN nothing applied; WHEN two card kinds are ticked
        QJsonObject answer = client
                                 ->post(kApply,
                                     text("{'comId':101,'voucherId':1,'checkAllType':null,'applyType':1,"
                                          "'applyItem':[{'id':null,'applyId':3},{'id':null,'applyId':1}]}"))
                                 .json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(reason(answer), QStringLiteral("Áp dụng thành công"));
        QCOMPARE(answer.value("message").toArray().first()["message"].toString(), QStringLiteral("Áp dụng thành công"));
        QCOMPARE(cardStates(), (QStringList{"3:1", "5:0", "2:0", "1:1"}));
        const QJsonObject first = rows(1, kPromotion).value("data").toArray().first().toObject();
        QCOMPARE(first.value("voucherId").toInteger(), kPromotion);
        // The row's id is the id of the link, not of the card kind. The next request sends it back
        // to name the link it removes.
        const qint64 linkId = first.value("id").toInteger();
        QVERIFY(linkId > 0);

        // WHEN the first is unticked by its link and another ticked; THEN only those change
        answer = client
                     ->post(kApply,
                         text("{'comId':101,'voucherId':1,'checkAllType':null,'applyType':1,'applyItem':[{'id':@,"
                              "'applyId':3},{'id':null,'applyId':2}]}")
                             .replace("@", QByteArray::number(linkId)))
                     .json();
        QVERIFY(answer.value("status").toBool());
        // Starting from 3 and 1 linked, the request flips 3 off and 2 on. Card kind 1 was not
        // named and stays linked.
        QCOMPARE(cardStates(), (QStringList{"3:0", "5:0", "2:1", "1:1"}));
        // The customers of the same voucher and the card kinds of another are their own.
        QCOMPARE(customerStates().count(QStringLiteral("1")), 0);
        QVERIFY(!cardStates(2).join(',').contains(":1"));
    }

    // If each entry were flipped in turn, the second would undo the first and customer 18 would
    // end up unlinked. The row state rules that out, and the count of 1 rules out two links for
    // the same customer.
    void aRowNamedTwiceCountsOnce()
    {
        const QJsonObject answer = client
                                       ->post(kApply,
                                           text("{'comId':101,'voucherId':1,'checkAllType':null,'applyType':2,"
                                                "'applyItem':[{'id':null,'applyId':18},{'id':null,'applyId':18}]}"))
                                       .json();
        QVERIFY(answer.value("status").toBool());
        QVERIFY(customerStates().contains(QStringLiteral("18:1")));
        QCOMPARE(linkCount(), 1);
    }

    // Each row gives an optional request sent first, the apply-all request and the card states
    // expected after it. The choice for all rows is carried out first, and the named items are
    // then flipped from that new state.
    void applyAllThenTheChangedRows_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("cards");
        // Choice 1 links 3, 5, 2 and 1; the item then flips 5 off, leaving three links.
        QTest::newRow("all ticked but one") << QByteArray()
                                            << text("{'comId':101,'voucherId':1,'checkAllType':1,'applyType':1,"
                                                    "'applyItem':[{'id':null,'applyId':5}]}")
                                            << QStringList{"3:1", "5:0", "2:1", "1:1"};
        // The first request links 3 and 1. Choice 2 removes both, and the item then flips 2 on, so
        // 2 is the only link left.
        QTest::newRow("all unticked but one")
            << text("{'comId':101,'voucherId':1,'checkAllType':null,'applyType':1,'applyItem':[{'id':null,"
                    "'applyId':3},{'id':null,'applyId':1}]}")
            << text("{'comId':101,'voucherId':1,'checkAllType':2,'applyType':1,'applyItem':[{'id':null,'applyId':2}]}")
            << QStringList{"3:0", "5:0", "2:1", "1:0"};
        // Card kind 2 is linked beforehand. Linking all must leave it linked, neither flipping it
        // off nor adding a second link, so exactly four links remain.
        QTest::newRow("all ticked, some already") << text("{'comId':101,'voucherId':1,'checkAllType':null,"
                                                          "'applyType':1,'applyItem':[{'id':null,'applyId':2}]}")
                                                  << text("{'comId':101,'voucherId':1,'checkAllType':1,'applyType':1,"
                                                          "'applyItem':[]}")
                                                  << QStringList{"3:1", "5:1", "2:1", "1:1"};
        // The simple-voucher sheet's key order, with checkAllType last.
        QTest::newRow("simple voucher's body") << QByteArray()
                                               << text("{'comId':101,'voucherId':1,'applyType':1,'applyItem':[{"
                                                       "'id':null,'applyId':1}],'checkAllType':1}")
                                               << QStringList{"3:1", "5:1", "2:1", "1:0"};
    }
    void applyAllThenTheChangedRows()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, cards);
        // An empty first request means that the row starts with nothing linked, so nothing is
        // sent.
        if (!before.isEmpty())
            QVERIFY(client->post(kApply, before).json().value("status").toBool());
        const QJsonObject answer = client->post(kApplyAll, body).json();
        QVERIFY2(answer.value("status").toBool(), qPrintable(reason(answer)));
        QCOMPARE(cardStates(), cards);
        // The expected number of links is the number of ":1" entries. A duplicate link would leave
        // the row states looking right and show up only here.
        QCOMPARE(linkCount(), cards.filter(QStringLiteral(":1")).size());
    }

    void applyAllCoversEveryCustomerNotOnlyAPage()
    {
        const QJsonObject answer
            = client->post(kApplyAll, text("{'comId':101,'voucherId':3,'applyType':2,'applyItem':[],'checkAllType':1}"))
                  .json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(customerStates(kSimpleVoucher), (QStringList{"1:1", "2:1", "3:1", "4:1", "18:1", "19:1", "20:1"}));
        // The links of a voucher are kept per type: linking all of its customers leaves its card
        // kinds unlinked.
        QCOMPARE(cardStates(kSimpleVoucher), (QStringList{"3:0", "5:0", "2:0", "1:0"}));
    }

    void theSimpleVoucherSheetsPlainSaveIgnoresCheckAllType()
    {
        // That sheet sends checkAllType 2 with its plain save; an empty save changes nothing.
        QJsonObject answer = client
                                 ->post(kApply,
                                     text("{'comId':101,'voucherId':3,'applyType':2,'applyItem':[{'id':null,"
                                          "'applyId':20}],'checkAllType':2}"))
                                 .json();
        QVERIFY(answer.value("status").toBool());
        // This second request is the one that tells. If the plain apply obeyed checkAllType 2, it
        // would unlink customer 20; the link must still be there afterwards.
        answer = client->post(kApply, text("{'comId':101,'voucherId':3,'applyType':2,'applyItem':[],'checkAllType':2}"))
                     .json();
        QVERIFY(answer.value("status").toBool());
        QCOMPARE(customerStates(kSimpleVoucher).filter(":1"), (QStringList{"20:1"}));
    }

    // The row names say what is wrong with each request. The expected code must match exactly, and
    // the shared test then checks that no link was written.
    void refusalsChangeNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        // Card kind 3 does belong to the café, so the voucher is the only thing wrong with this
        // request.
        QTest::newRow("another store's voucher") << kApply
                                                 << text("{'comId':101,'voucherId':6,'checkAllType':null,'applyType':1,"
                                                         "'applyItem':[{'id':null,'applyId':3}]}")
                                                 << "NOT_FOUND";
        QTest::newRow("unknown voucher")
            << kApplyAll << text("{'comId':101,'voucherId':999,'checkAllType':1,'applyType':1,'applyItem':[]}")
            << "NOT_FOUND";
        // A null voucher id is answered as a voucher that was not found, whereas a null applyId is
        // a bad request with HTTP status 400.
        QTest::newRow("no voucher") << kApply
                                    << text("{'comId':101,'voucherId':null,'checkAllType':null,'applyType':1,"
                                            "'applyItem':[]}")
                                    << "NOT_FOUND";
        // The session is logged in to store 101, so naming store 102 in the body is refused even
        // though the voucher exists in 101.
        QTest::newRow("another store") << kApply
                                       << text("{'comId':102,'voucherId':1,'checkAllType':null,'applyType':1,'"
                                               "applyItem':[{'id':null,'applyId':3}]}")
                                       << "COMPANY_NOT_FOUND";
        QTest::newRow("apply type 3") << kApply
                                      << text("{'comId':101,'voucherId':1,'checkAllType':null,'applyType':3,'applyItem'"
                                              ":[{'id':null,'applyId':3}]}")
                                      << "APPLY_TYPE_INVALID";
        // A null checkAllType is accepted by the plain apply but not here, where the request has
        // to say whether to link or unlink everything.
        QTest::newRow("apply-all without its choice")
            << kApplyAll << text("{'comId':101,'voucherId':1,'checkAllType':null,'applyType':1,'applyItem':[]}")
            << "CHECK_ALL_INVALID";
        // One unknown target refuses the whole request: the known one before it is not linked.
        QTest::newRow("another store's card kind")
            << kApply
            << text("{'comId':101,'voucherId':1,'checkAllType':null,'applyType':1,'applyItem':[{'id':null,"
                    "'applyId':3},{'id':null,'applyId':12}]}")
            << "APPLY_ID_NOT_FOUND";
        // Choice 1 alone would link every customer. As no link may remain, an unknown item must
        // also stop the linking of all rows that comes before the items.
        QTest::newRow("a supplier is no customer")
            << kApplyAll
            << text("{'comId':101,'voucherId':1,'checkAllType':1,'applyType':2,'applyItem':[{'id':null,'applyId':5}]}")
            << "APPLY_ID_NOT_FOUND";
    }
    void refusalsChangeNothing()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        const QJsonObject answer = client->post(path, body).json();
        // A refusal is a normal JSON answer whose status is false, with a code in its first
        // message and a reason text.
        QVERIFY(!answer.value("status").toBool());
        QCOMPARE(firstCode(answer), code);
        QVERIFY(!reason(answer).isEmpty());
        // init() left no links, so 0 means the refused request wrote nothing, not even in part.
        QCOMPARE(linkCount(), 0);
    }

    void theRowsOfAnotherStoresVoucherAreRefused()
    {
        // The query names the café, but voucher 6 belongs to the fuel store. The answer must be a
        // refusal without rows, not a list of unlinked ones.
        const QJsonObject answer = rows(1, kFuelPromotion);
        QVERIFY(!answer.value("status").toBool());
        QCOMPARE(firstCode(answer), QStringLiteral("NOT_FOUND"));
        // A missing data key and a null one are both accepted, as either way no rows are given
        // away.
        QVERIFY(answer.value("data").isUndefined() || answer.value("data").isNull());
    }

    void eachStoreSeesItsOwnLinks()
    {
        QVERIFY(
            client->post(kApplyAll, text("{'comId':101,'voucherId':1,'checkAllType':1,'applyType':1,'applyItem':[]}"))
                .json()
                .value("status")
                .toBool());
        // The same client now carries a token for the fuel store, while the café's links stay on
        // the server.
        client->setToken(server.login(QStringLiteral("minhkhoa"), kFuel));
        // Built by hand because rowsQuery() would send the café's id. This query names no store,
        // page or size, and must still answer with the fuel store's rows.
        QUrlQuery q;
        q.addQueryItem("type", "1");
        q.addQueryItem("voucherId", QString::number(kFuelPromotion));
        const QJsonObject answer = client->get(kDetail, q).json();
        QVERIFY(answer.value("status").toBool());
        // Card kinds 12 and 11 are the fuel store's own, and both are unlinked although the café
        // has just linked all of its card kinds.
        QCOMPARE(states(answer.value("data").toArray(), "cardId"), (QStringList{"12:0", "11:0"}));
    }

    // These bodies cannot be read as a request at all, so they end in HTTP status 400. The
    // refusals above are readable requests that ask for something not allowed.
    void valuesOfTheWrongKindAreBadRequests_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no body") << kApply << QByteArray();
        QTest::newRow("voucher id a word")
            << kApply << text("{'comId':101,'voucherId':'one','applyType':1,'applyItem':[]}");
        QTest::newRow("items an object") << kApplyAll
                                         << text("{'comId':101,'voucherId':1,'checkAllType':1,'applyType':1,"
                                                 "'applyItem':{}}");
        QTest::newRow("item without a target")
            << kApply << text("{'comId':101,'voucherId':1,'applyType':1,'applyItem':[{'id':null,'applyId':null}]}");
    }
    void valuesOfTheWrongKindAreBadRequests()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        // This status is the HTTP code held by the client's reply, not the true or false "status"
        // inside the JSON answer.
        QCOMPARE(client->post(path, body).status, 400);
        QCOMPARE(linkCount(), 0);
    }

    void theRowsQueryIsReadWhatever()
    {
        QUrlQuery q = rowsQuery(1, kPromotion);
        // Removing the key first matters, because adding alone would leave two type entries in the
        // query.
        q.removeQueryItem("type");
        q.addQueryItem("type", "x");
        QCOMPARE(client->get(kDetail, q).status, 400);
        // Type 3 is a readable number, so it is refused in the JSON answer with a code, while "x"
        // above is a bad request.
        const QJsonObject answer = rows(3, kPromotion);
        QVERIFY(!answer.value("status").toBool());
        QCOMPARE(firstCode(answer), QStringLiteral("APPLY_TYPE_INVALID"));
    }

    void theLinksStayUntilAReset()
    {
        QVERIFY(client
                    ->post(kApply,
                        text("{'comId':101,'voucherId':1,'checkAllType':null,'applyType':1,'applyItem':[{'id':null,"
                             "'applyId':3}]}"))
                    .json()
                    .value("status")
                    .toBool());
        // Links last on the server beyond the request that made them. Every test that expects a
        // count from 0 therefore relies on the reset in init().
        QCOMPARE(linkCount(), 1);
        QVERIFY(server.reset());
        QCOMPARE(linkCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestBackendVoucherApply)
#include "tst_backend_voucherapply.moc"
