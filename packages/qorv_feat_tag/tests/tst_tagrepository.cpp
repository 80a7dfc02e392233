// The member-card repositories over the in-process stand-in: each call's path and method, the
// keyword sent percent-encoded through the query (never spliced into the address), the bodies
// byte for byte, what the answers read as, a refusal as it came and an unreadable answer as none.
#include "repository/tagpolicyrepository.h"
#include "repository/tagrepository.h"
#include "repository/tagurl.h"

#include "cardendpoints.h"
#include "controller/basegetxcontroller.h"
#include "platform/record/recordio.h"
#include "script.h"
#include "storetestsession.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv;
using namespace qorv::tag;
using namespace qorv::test;
using backend::Script;

// Makes each repository call against an in-process backend, then checks both sides: the request
// the backend recorded and the record the answer was decoded into. finish() turns a pending call
// into its result, which is empty when there is no usable answer. The backend serves the whole
// case, while init() builds the session, the owner controller and both repositories afresh for
// every test and data row. Where the stored data doesn't supply the answer a test needs, the test
// adds a script before making the call.
class TestTagRepository : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StoreTestSession> session;
    ClosingPtr<BaseGetxController> owner;
    std::unique_ptr<TagRepository> repo;
    std::unique_ptr<TagPolicyRepository> policy;

    [[nodiscard]] QList<backend::RecordedRequest> sent(const QString &path) const { return server.requestsTo(path); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void init()
    {
        session = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real);
        session->enterStore(101, QStringLiteral("minhkhoa"));
        owner.reset(new BaseGetxController());
        // The owner is created by hand, so its start-up hook is called by hand as well, before the
        // repositories are given the pointer.
        owner->onInit();
        repo = std::make_unique<TagRepository>(owner.get());
        policy = std::make_unique<TagPolicyRepository>(owner.get());
    }
    void cleanup()
    {
        // Teardown runs against the order of init(): the repositories hold the raw owner pointer,
        // so they go before the owner, and the session goes last.
        repo.reset();
        policy.reset();
        owner.reset();
        session.reset();
    }

    void thePaths()
    {
        QCOMPARE(TagUrl::getAll(QString()), QStringLiteral("/api/client/page/card/get-all/?keyword="));
        // The & and = of the keyword become %26 and %3D, so the text can't add a comId parameter
        // of its own. An empty keyword still leaves "keyword=" in the address.
        QCOMPARE(TagUrl::getAll(QStringLiteral("x&comId=7")),
            QStringLiteral("/api/client/page/card/get-all/?keyword=x%26comId%3D7"));
        QCOMPARE(TagUrl::getTagById(5), QStringLiteral("/api/client/page/card/by-id/5"));
        QCOMPARE(TagUrl::deleteTag(5), QStringLiteral("/api/client/page/card/delete/5"));
    }

    void theListSendsTheKeywordEncoded_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QStringList>("names");
        // An empty keyword filters nothing out, and the names must come back in exactly this
        // order, with the default kind first.
        QTest::newRow("empty: every kind")
            << QString() << QByteArray("keyword=") << QStringList{"Thẻ Thân thiết", "Thẻ Đồng", "Thẻ Bạc", "Thẻ Vàng"};
        // The letter à takes two bytes in UTF-8, C3 A0, and each is percent-encoded.
        QTest::newRow("a name") << QStringLiteral("Vàng") << QByteArray("keyword=V%C3%A0ng") << QStringList{"Thẻ Vàng"};
        // Query syntax typed into the search stays inside the one value.
        QTest::newRow("query syntax") << QStringLiteral("x&comId=7") << QByteArray("keyword=x%26comId%3D7")
                                      << QStringList{};
        // A bare plus is read as a blank by form decoding, so it must go out as %2B, with the real
        // blank as %20.
        QTest::newRow("blank and plus") << QStringLiteral("a b+c") << QByteArray("keyword=a%20b%2Bc") << QStringList{};
    }
    void theListSendsTheKeywordEncoded()
    {
        QFETCH(QString, keyword);
        QFETCH(QByteArray, query);
        QFETCH(QStringList, names);
        const auto page = finish(repo->getAllTag(keyword));
        QVERIFY(page && page->status);
        const auto asked = sent(TagUrl::kGetAll);
        // Exactly one request is expected in every row although the backend outlives the rows, so
        // each row has to start with an empty record.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().method, QByteArray("GET"));
        QCOMPARE(asked.first().encodedPath, QStringLiteral("/api/client/page/card/get-all/"));
        QCOMPARE(asked.first().query.query(QUrl::FullyEncoded).toUtf8(), query);
        // Only one key may arrive. With the keyword x&comId=7, a second key here would mean that
        // the text had been split.
        QCOMPARE(asked.first().queryKeys(), QStringList{"keyword"});
        QCOMPARE(asked.first().queryValue("keyword"), keyword);
        QStringList got;
        for (const TagModel &t : page->data)
            got << t.name;
        QCOMPARE(got, names);
    }

    void aKindWithItsHolders()
    {
        const auto answer = finish(repo->getTagById(3));
        QVERIFY(answer && answer->status && answer->data);
        QCOMPARE(sent(TagUrl::getTagById(3)).first().method, QByteArray("GET"));
        QCOMPARE(answer->data->name, QStringLiteral("Thẻ Thân thiết"));
        QVERIFY(answer->data->isDefault);
        QCOMPARE(answer->data->customers.size(), 2);
        QCOMPARE(answer->data->customers.first().name, QStringLiteral("Trần Thu Trang"));
        QCOMPARE(answer->data->customers.first().pointBalance, 150);
    }

    // Follows one kind through its life: the id found after the create is used for the update and
    // the delete, so the steps depend on their order.
    void createUpdateAndDelete()
    {
        // The last argument chooses the call: false posts to the create path, true puts to the
        // update path.
        auto answer
            = finish(repo->createUpdateTag(TagRequest{std::nullopt, QStringLiteral("Thẻ Kim cương"), false, 1}, false));
        QVERIFY(answer && answer->status);
        QCOMPARE(answer->firstMessage(), QStringLiteral("Tạo thẻ thành công"));
        QCOMPARE(sent(TagUrl::kCreate).first().method, QByteArray("POST"));
        QCOMPARE(
            sent(TagUrl::kCreate).first().body, J("{'id':null,'name':'Thẻ Kim cương','isDefault':false,'status':1}"));
        // The id is looked up by name in the backend's own records. Zero means not found, and the
        // check after the loop stops the test before a useless id is used.
        qint64 id = 0;
        for (const QJsonObject &k : server.collection(backend::CardEndpoints::kindsCollection)->records(101)) {
            if (k.value("name").toString() == QStringLiteral("Thẻ Kim cương"))
                id = k.value("id").toInteger();
        }
        QVERIFY(id > 0);
        answer = finish(repo->createUpdateTag(TagRequest{id, QStringLiteral("Thẻ Bạch kim"), false, 0}, true));
        QVERIFY(answer && answer->status);
        QCOMPARE(sent(TagUrl::kUpdate).first().method, QByteArray("PUT"));
        QCOMPARE(sent(TagUrl::kUpdate).first().body,
            QByteArray("{\"id\":") + QByteArray::number(id)
                + J(",'name':'Thẻ Bạch kim','isDefault':false,'status':0}"));
        answer = finish(repo->deleteTag(id));
        QVERIFY(answer && answer->status);
        // Deleting is a PUT with an empty body, and the id travels only in the path.
        QCOMPARE(sent(TagUrl::deleteTag(id)).first().method, QByteArray("PUT"));
        QVERIFY(sent(TagUrl::deleteTag(id)).first().body.isEmpty());
    }

    // Kind 3 is the default one, which the backend won't delete. A refusal is still an answer,
    // with a false status and a message, unlike the empty result in anUnreadableKindIsNoAnswer().
    void aRefusalComesAsItCame()
    {
        const auto answer = finish(repo->deleteTag(3));
        QVERIFY(answer);
        QVERIFY(!answer->status);
        QCOMPARE(answer->firstMessage(), QStringLiteral("Không thể xoá thẻ mặc định"));
    }

    void anUnreadableKindIsNoAnswer()
    {
        // The only entry has an id but no name, isDefault or status. One unreadable kind voids the
        // whole list, even though the answer's own status is true.
        server.addScript(Script::on("GET", TagUrl::kGetAll)
                             .json(QJsonObject{{"status", true}, {"data", QJsonArray{QJsonObject{{"id", 1}}}}}));
        QVERIFY(!finish(repo->getAllTag(QString())));
    }

    void theOrderIsAnArray()
    {
        server.addScript(Script::on("POST", TagUrl::kSort).json(QJsonObject{{"status", true}}));
        const auto answer = finish(repo->sortTag({{3, 1}, {2, 2}, {5, 3}}));
        QVERIFY(answer && answer->status);
        // The body is a bare array, not an object around one, and its entries keep the order
        // given, here 3, 2, 5, without sorting by id.
        QCOMPARE(sent(TagUrl::kSort).first().body, J("[{'id':3,'rank':1},{'id':2,'rank':2},{'id':5,'rank':3}]"));
    }

    void thePolicyCalls()
    {
        // This one policy answers both the read and the update below.
        const QJsonObject stored{{"comId", 101}, {"id", 4}, {"upgradeType", 1},
            {"conditions",
                QJsonArray{QJsonObject{
                    {"cardId", 3}, {"cardName", "Thẻ Thân thiết"}, {"isDefault", true}, {"upgradeValue", 0}}}},
            {"fromDate", "2024-05-07"}};
        server.addScript(
            Script::on("GET", TagUrl::kPolicyGetAll).json(QJsonObject{{"status", true}, {"data", stored}}));
        const auto read = finish(policy->getAllCard(TagPolicyRequest{101}));
        QVERIFY(read && read->status && read->data);
        // The policy request goes out as a query parameter on the GET.
        QCOMPARE(sent(TagUrl::kPolicyGetAll).first().queryValue("comId"), QStringLiteral("101"));
        QCOMPARE(read->data->conditions.size(), 1);
        // A stored 0 must read as a set value of 0, not as an unset one.
        QCOMPARE(read->data->conditions.first().upgradeValue, std::optional<qint64>(0));

        server.addScript(
            Script::on("PUT", TagUrl::kPolicyUpdate).json(QJsonObject{{"status", true}, {"data", stored}}));
        // Type and date differ from the stored policy (2 against 1, 8 May against 7 May), so the
        // body check proves that these values come from the request.
        TagPolicyUpdateRequest update;
        update.comId = 101;
        update.id = 4;
        update.upgradeType = 2;
        update.fromDate = QStringLiteral("2024-05-08");
        const auto written = finish(policy->updateCardPolicy(update));
        QVERIFY(written && written->status);
        QCOMPARE(sent(TagUrl::kPolicyUpdate).first().method, QByteArray("PUT"));
        QCOMPARE(sent(TagUrl::kPolicyUpdate).first().body,
            J("{'comId':101,'id':4,'upgradeType':2,'conditions':[],'fromDate':'2024-05-08'}"));
    }
};

// The calls wait for answers, so this test runs with an application object, unlike the record
// tests.
QTEST_MAIN(TestTagRepository)
#include "tst_tagrepository.moc"
