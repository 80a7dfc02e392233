// The customer repository over the in-process stand-in: what each call sends (path, method, query
// keys, body byte for byte), what it reads back, the refusal envelope as it came, an unreadable
// answer as none, and the outside company lookup: its own address and single header, the tax code
// percent-encoded, the access value masked in the request log, nothing sent without a service.
#include "repository/customerrepository.h"

#include "customerendpoints.h"
#include "interceptor/qorvdiologinterceptor.h"
#include "platform/record/recordio.h"
#include "platform/settings/appsettings.h"
#include "script.h"
#include "storetestsession.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv;
using namespace qorv::customer;
using namespace qorv::test;

namespace {
// The store every test enters. Its number is also what the rows and the history query are expected
// to carry as comId.
constexpr qint64 kCafe = 101;

/// Keeps the last request the shared client sent, as the request log sees it.
class LastRequest final : public HttpInterceptor
{
public:
    // Each request overwrites the one before, so a test has to look at the copy right after its
    // own call has finished.
    void onRequest(const HttpRequest &request) override { last = request; }
    HttpRequest last;
};
} // namespace

class TestCustomerRepository : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<StoreTestSession> session;
    ClosingPtr<BaseGetxController> owner;
    // Declared after the owner, because the repository is built on the owner's raw pointer and
    // members are destroyed in reverse order.
    std::unique_ptr<CustomerRepository> repo;
    // A shared pointer, since the test reads the same object that the shared client was given as
    // an interceptor.
    std::shared_ptr<LastRequest> seen = std::make_shared<LastRequest>();

    [[nodiscard]] QList<backend::RecordedRequest> sent(const QString &path) const { return server.requestsTo(path); }
    [[nodiscard]] CompanyInfoService demoService() const
    {
        return {server.baseUrl(), backend::CustomerEndpoints::demoCompanyAccessValue};
    }

private Q_SLOTS:
    // Runs once before all tests. The interceptor is added here and not in init(), where each test
    // would register it once more.
    void initTestCase()
    {
        QVERIFY(StoreTestSession::startCase(server));
        BaseRequest::addInterceptor(seen);
    }
    // Runs before every test and every table row. The order matters: the store is entered first,
    // then the owner is created and initialised, and last the repository takes the owner's
    // pointer.
    void init()
    {
        session = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real);
        session->enterStore(kCafe, QStringLiteral("minhkhoa"));
        owner.reset(new BaseGetxController());
        owner->onInit();
        repo = std::make_unique<CustomerRepository>(owner.get(), demoService());
    }
    // Tears down in the reverse order of init(), so the repository goes before the owner it points
    // to, and both go before the session.
    void cleanup()
    {
        repo.reset();
        owner.reset();
        session.reset();
    }

    void pageQuery_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("sentKeyword");
        QTest::addColumn<QString>("sentType");
        // The café's seed: eight records, one of them a supplier.
        QTest::addColumn<int>("rows");
        // Two columns separate what the caller passes from what must arrive: the keyword loses its
        // blanks, and type 0 arrives as an empty value.
        QTest::newRow("every type, blanks around the word")
            << QStringLiteral("  Lan ") << 0 << QStringLiteral("Lan") << QString() << 1;
        QTest::newRow("no keyword, every type") << QString() << 0 << QString() << QString() << 8;
        // Unescaped, this keyword would split into keyword=Lan and type=3. It has to arrive as one
        // value, which matches no customer, hence 0 rows.
        QTest::newRow("a keyword with query syntax")
            << QStringLiteral("Lan&type=3") << 0 << QStringLiteral("Lan&type=3") << QString() << 0;
        // Seven rows remain of the eight once the supplier is filtered out.
        QTest::newRow("customers") << QString() << 1 << QString() << QStringLiteral("1") << 7;
    }
    void pageQuery()
    {
        QFETCH(QString, keyword);
        QFETCH(int, type);
        QFETCH(QString, sentKeyword);
        QFETCH(QString, sentType);
        QFETCH(int, rows);
        const auto page = finish(repo->getCustomers(CustomerParam{0, 10, {}, keyword, type}));
        QVERIFY(page && page->status);
        const auto asked = sent(CustomerRepository::kPage);
        // Exactly one request may go out per call; a repeated or extra request fails here.
        QCOMPARE(asked.size(), 1);
        const backend::RecordedRequest &r = asked.first();
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(r.queryValue("size"), QStringLiteral("10"));
        // Only the presence of the key is checked, since sort is empty in every row.
        QVERIFY(r.hasQueryItem("sort"));
        QCOMPARE(r.queryValue("keyword"), sentKeyword);
        // Type 0 is sent as a null: the key without a value.
        QVERIFY(r.hasQueryItem("type"));
        QCOMPARE(r.queryValue("type"), sentType);
        // Counts the type keys, so a second one smuggled in through the keyword would be caught
        // even if the first still held the right value.
        QCOMPARE(r.query.allQueryItemValues(QStringLiteral("type")).size(), 1);
        // The value read above is already decoded and can't show how it travelled, so the raw
        // query is checked as well: & must be %26 and = must be %3D.
        if (keyword.contains(QLatin1Char('&')))
            QVERIFY(r.query.toString(QUrl::FullyEncoded).contains(QLatin1String("keyword=Lan%26type%3D3")));
        QCOMPARE(page->data.size(), rows);
        // Every row has to belong to the store that the session entered.
        for (const CustomerResponse &c : page->data)
            QCOMPARE(c.comId, kCafe);
    }

    // Follows one seeded customer from the answer into the record, including the nested card and a
    // gender of 3 that comes from the read default.
    void rowsAsTheRecordReadsThem()
    {
        const auto page = finish(repo->getCustomers(CustomerParam{0, 10, {}, QStringLiteral("Lan"), 0}));
        QVERIFY(page && page->data.size() == 1);
        const CustomerResponse &lan = page->data.first();
        QCOMPARE(lan.id, 2);
        QCOMPARE(lan.code, QStringLiteral("KH2"));
        QCOMPARE(lan.pointBalance, 120);
        QCOMPARE(lan.moneyBalance, 150000.0);
        QCOMPARE(lan.gender, 3); // the seed has none
        QVERIFY(lan.cardInformation);
        QCOMPARE(lan.cardInformation->cardName, QStringLiteral("Thẻ Vàng"));
        QCOMPARE(lan.cardInformation->redeemValue, 1000);
    }

    // One bad row makes the whole answer unreadable: the caller gets none, not a page with that
    // row left out. The scripted customer lacks the required id and store.
    void anUnreadableAnswerIsNone()
    {
        server.addScript(
            backend::Script::on("GET", CustomerRepository::kPage)
                .json(QJsonDocument::fromJson(J("{'status':true,'count':1,'data':[{'name':'no id'}]}")).object()));
        QVERIFY(!finish(repo->getCustomers(CustomerParam{})));
        // The offline list follows the same rule, here with a null in place of a row.
        server.addScript(backend::Script::on("GET", CustomerRepository::kOffline)
                             .json(QJsonDocument::fromJson(J("{'status':true,'data':[null]}")).object()));
        QVERIFY(!finish(repo->getCustomersOffline()));
    }

    // The offline list uses its own path and its own record type, whose defaults differ: a missing
    // gender is 0 here but 3 in CustomerResponse.
    void offlineList()
    {
        const auto all = finish(repo->getCustomersOffline());
        QVERIFY(all && all->status);
        QCOMPARE(sent(CustomerRepository::kOffline).size(), 1);
        QVERIFY(!all->data.isEmpty());
        for (const CustomerOffline &c : all->data)
            QCOMPARE(c.comId, kCafe);
        QCOMPARE(all->data.first().id, 1);
        QCOMPARE(all->data.first().gender, 0); // not sent: the offline record's own default
    }

    void createSendsTheCreateBody()
    {
        CreateCusRequest r;
        r.comId = kCafe;
        r.name = QStringLiteral("Đỗ Thị Hà");
        r.phoneNumber = QStringLiteral("0977000111");
        r.gender = 2;
        // Only the points and the amount of the card are set. Its cardCode stays unset and is sent
        // as null.
        r.cardInformation.point = 5;
        r.cardInformation.amount = 10000;
        const auto answer = finish(repo->addCustomer(r));
        QVERIFY(answer && answer->status && answer->data);
        const auto asked = sent(CustomerRepository::kCreate);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().method, QByteArray("POST"));
        // Compared with the record's own create form; the exact text of that form is pinned in the
        // record tests, so here it only matters that this form and not toJson() was sent.
        QCOMPARE(asked.first().body, r.createJson());
        QVERIFY(answer->data->id > 0);
        // The 5 points given through the card come back as the customer's balance, and the card's
        // name is supplied by the answer, as the request never named one.
        QCOMPARE(answer->data->pointBalance, 5);
        QCOMPARE(answer->data->cardInformation->cardName, QStringLiteral("Thẻ Thân thiết"));
    }

    // Reads the customer first and changes only the address, so the request built by
    // CreateCusRequest::of() carries the other values along, the id among them.
    void updateSendsTheUpdateBody()
    {
        const auto page = finish(repo->getCustomers(CustomerParam{0, 10, {}, QStringLiteral("Nhung"), 0}));
        QVERIFY(page && page->data.size() == 1);
        CustomerResponse nhung = page->data.first();
        nhung.address = QStringLiteral("Phường Hà Tu, TP. Hạ Long");
        const CreateCusRequest r = CreateCusRequest::of(nhung);
        const auto answer = finish(repo->editCustomer(r));
        QVERIFY(answer && answer->status && answer->data);
        const auto asked = sent(CustomerRepository::kUpdate);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().method, QByteArray("PUT"));
        // An update must send the form with the id. The create form has none, so the server could
        // not tell which customer is meant.
        QCOMPARE(asked.first().body, r.toJson());
        QCOMPARE(answer->data->address, QStringLiteral("Phường Hà Tu, TP. Hạ Long"));
    }

    // The id goes into the path behind the fixed prefix, for example the prefix followed by 4, and
    // the request is a PUT with an empty body.
    void deleteByPath()
    {
        const auto answer = finish(repo->deleteCustomerDb(4));
        QVERIFY(answer && answer->status);
        const auto asked = sent(CustomerRepository::kDelete + QStringLiteral("4"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().method, QByteArray("PUT"));
        QVERIFY(asked.first().body.isEmpty());
        // A refusal comes back as the envelope, its reason with it.
        const auto again = finish(repo->deleteCustomerDb(4));
        // The customer is already gone, so the second call is refused. The answer is still present
        // with status false, which callers must keep apart from none, the result for an unreadable
        // answer.
        QVERIFY(again && !again->status);
        QCOMPARE(again->reason, QStringLiteral("Không tìm thấy khách hàng"));
    }

    // Despite its name, getCardPolicy is the call that sends a point change. First 30 points are
    // added to customer 18, then taking away 1000 is refused because the balance is too small.
    void pointChange()
    {
        const SavePointRequest r{kCafe, {18}, int(PointChange::AddPoint), 0, 30, QStringLiteral("tặng điểm")};
        const auto answer = finish(repo->getCardPolicy(r));
        QVERIFY(answer && answer->status);
        const auto asked = sent(CustomerRepository::kSavePoint);
        // Counted before the second call below, which goes to the same path and would raise the
        // number to two.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().body, rec::toJsonText(r));
        const auto refused
            = finish(repo->getCardPolicy(SavePointRequest{kCafe, {18}, int(PointChange::SubtractPoint), 0, 1000, {}}));
        QVERIFY(refused && !refused->status);
        QCOMPARE(refused->reason, QStringLiteral("Khách hàng Trần Thu Trang không đủ điểm để trừ"));
    }

    // Sets only the store, the customer and the type. Page 0, size 10 and paging switched on come
    // from the parameter's defaults and must still be sent.
    void historyQueryAndRows()
    {
        HistoryCardRequestParam p;
        p.comId = kCafe;
        p.customerId = 2;
        p.type = 2;
        const auto page = finish(repo->getHistoryCard(p));
        QVERIFY(page && page->status);
        const auto asked = sent(CustomerRepository::kHistory);
        QCOMPARE(asked.size(), 1);
        const backend::RecordedRequest &r = asked.first();
        QCOMPARE(r.queryValue("customerId"), QStringLiteral("2"));
        QCOMPARE(r.queryValue("type"), QStringLiteral("2"));
        QCOMPARE(r.queryValue("comId"), QStringLiteral("101"));
        QCOMPARE(r.queryValue("getWithPaging"), QStringLiteral("true"));
        QCOMPARE(r.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(r.queryValue("size"), QStringLiteral("10"));
        QCOMPARE(page->data.size(), 2);
        QCOMPARE(page->data.first().billCode, QStringLiteral("HD0019")); // newest first
        QCOMPARE(page->data.first().amount, 50000.0);
    }

    // Covers two questions about cards: which one a store gives by default, and whether there are
    // any card kinds at all.
    void defaultCardAndKinds()
    {
        const auto card = finish(repo->getDefaultCard(kCafe));
        QVERIFY(card && card->status && card->data);
        // The store number is part of the address, so the expected path is built by the same
        // function the repository offers.
        QCOMPARE(sent(CustomerRepository::urlGetDefaultCard(kCafe)).size(), 1);
        QCOMPARE(card->data->id, 3);
        QCOMPARE(card->data->cardName, QStringLiteral("Thẻ Thân thiết"));
        QVERIFY(finish(repo->haveTag()));
        // With the card collection emptied the answer turns to false. The scripted 502 after it
        // gives false too, so a caller can't tell a failed request from a store without cards.
        server.collection(QStringLiteral("card"))->clear();
        QVERIFY(!finish(repo->haveTag()));
        server.addScript(backend::Script::on("GET", CustomerRepository::kCardKinds).status(502));
        QVERIFY(!finish(repo->haveTag()));
    }

    // The encoded column holds the complete raw query expected for each tax code. A hyphen needs
    // no encoding, while a blank becomes %20 and a slash %2F.
    void companyLookup_data()
    {
        QTest::addColumn<QString>("taxCode");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("known") << QStringLiteral("5701234567") << true << QStringLiteral("taxCode=5701234567");
        // The suffix after the hyphen is part of the code and has to reach the service uncut.
        QTest::newRow("a branch code") << QStringLiteral("0312345678-001") << true
                                       << QStringLiteral("taxCode=0312345678-001");
        // Unescaped, this would add a second taxCode parameter. Encoded, it is one odd value that
        // matches no company.
        QTest::newRow("query syntax stays in the value") << QStringLiteral("5701234567&taxCode=0101234567") << false
                                                         << QStringLiteral("taxCode=5701234567%26taxCode%3D0101234567");
        QTest::newRow("a blank and a slash")
            << QStringLiteral("57 01/2") << false << QStringLiteral("taxCode=57%2001%2F2");
        QTest::newRow("unknown") << QStringLiteral("9999999999") << false << QStringLiteral("taxCode=9999999999");
    }
    void companyLookup()
    {
        QFETCH(QString, taxCode);
        QFETCH(bool, found);
        QFETCH(QString, encoded);
        const auto answer = finish(repo->getInforCustomer(taxCode));
        QVERIFY(answer);
        // An unknown code is not a failed call: the answer is there, with success false and no
        // data.
        QCOMPARE(answer->success, found);
        QCOMPARE(bool(answer->data), found);
        const auto asked = sent(CompanyInfoService::kPath);
        QCOMPARE(asked.size(), 1);
        const backend::RecordedRequest &r = asked.first();
        QCOMPARE(r.method, QByteArray("GET"));
        // The whole query is compared, so an extra parameter would fail as well. The next check
        // decodes it and must get back exactly what the caller passed.
        QCOMPARE(r.query.toString(QUrl::FullyEncoded), encoded);
        QCOMPARE(r.queryValue("taxCode"), taxCode);
        // The service's header alone: no bearer token, content type or platform.
        QCOMPARE(r.header("Authorization"), backend::CustomerEndpoints::demoCompanyAccessValue.toUtf8());
        QVERIFY(r.header("x-platform").isEmpty());
        QVERIFY(r.header("Content-Type").isEmpty());
        // The request log shows the access value masked.
        const ReqOptions logged = QORVDioLogInterceptor::recordRequest(seen->last, {});
        QCOMPARE(logged.headers.value(QStringLiteral("Authorization")).toString(), QStringLiteral("***"));
        // The access value must not show up in the logged address either.
        QVERIFY(!logged.url.contains(backend::CustomerEndpoints::demoCompanyAccessValue));
        if (found)
            QVERIFY(!answer->data->comName.isEmpty());
    }

    void companyLookupRefusedAccess()
    {
        // A second repository on the same owner, differing only in its access value, so the
        // refusal can come from nothing else.
        CustomerRepository wrong(owner.get(), CompanyInfoService{server.baseUrl(), QStringLiteral("nope")});
        const auto answer = finish(wrong.getInforCustomer(QStringLiteral("5701234567")));
        // The service's error body is read: no company.
        QVERIFY(answer);
        // The refusal is read like any other answer. Callers see the same result as for an unknown
        // company: success false and no data.
        QVERIFY(!answer->success);
        QVERIFY(!answer->data);
    }

    // Each row is a service address that must stop the lookup before anything is sent, so the
    // access value never leaves with it.
    void companyLookupNotSent_data()
    {
        QTest::addColumn<QString>("baseUrl");
        QTest::newRow("no address") << QString();
        QTest::newRow("not a web address") << QStringLiteral("ftp://127.0.0.1/");
        // The lookup path is appended to the base address, which gives no usable address when that
        // already ends in a query.
        QTest::newRow("an address with a query") << QStringLiteral("http://127.0.0.1:1/?x=1");
        QTest::newRow("no host") << QStringLiteral("http:///api");
        QTest::newRow("plain http to another machine") << QStringLiteral("http://thongtin.example.vn");
    }
    void companyLookupNotSent()
    {
        QFETCH(QString, baseUrl);
        CustomerRepository none(owner.get(), CompanyInfoService{baseUrl, QStringLiteral("k")});
        // The caller gets none, the same result as for an unreadable answer, so it needs no
        // separate case for a missing service.
        QVERIFY(!finish(none.getInforCustomer(QStringLiteral("5701234567"))));
        QVERIFY(sent(CompanyInfoService::kPath).isEmpty());
    }

    void serviceFromSettings()
    {
        AppSettings &settings = AppSettings::instance();
        // The blanks around the address test trimming; its final slash is kept in baseUrl and
        // dealt with only when the lookup address is built.
        settings.setOverride(QLatin1String(CompanyInfoService::BaseUrlKey), QStringLiteral(" http://127.0.0.1:9/ "));
        settings.setOverride(QLatin1String(CompanyInfoService::AccessValueKey), QStringLiteral("k-1"));
        const CompanyInfoService service = CompanyInfoService::fromSettings(settings);
        // Cleared before the first comparison: a failing QCOMPARE leaves the function at once, and
        // overrides left in the shared settings would reach later tests.
        settings.clearOverrides();
        QCOMPARE(service.baseUrl, QStringLiteral("http://127.0.0.1:9/"));
        QCOMPARE(service.accessValue, QStringLiteral("k-1"));
        QCOMPARE(service.lookupUrl(), QStringLiteral("http://127.0.0.1:9/api/company/info"));
        // Two trailing slashes still give a single one before the path, and the next case adds the
        // slash when there is none. The extra parentheses keep the macro from splitting its
        // arguments at the comma inside the braces.
        QCOMPARE((CompanyInfoService{QStringLiteral("https://thongtin.example.vn//"), {}}).lookupUrl(),
            QStringLiteral("https://thongtin.example.vn/api/company/info"));
        QCOMPARE((CompanyInfoService{QStringLiteral("http://localhost:8080"), {}}).lookupUrl(),
            QStringLiteral("http://localhost:8080/api/company/info"));
        // The shipped defaults hold no address and no access value.
        const CompanyInfoService shipped = CompanyInfoService::fromSettings(settings);
        QVERIFY(shipped.baseUrl.isEmpty());
        QVERIFY(shipped.accessValue.isEmpty());
    }
};

// Supplies the main function and the application object that must exist before the tests run. The
// moc include below belongs to the Q_OBJECT class defined in this source file.
QTEST_MAIN(TestCustomerRepository)
#include "tst_customerrepository.moc"
