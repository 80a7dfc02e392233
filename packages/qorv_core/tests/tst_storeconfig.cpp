/*
 * Checks how store configuration and owner information are read from JSON, copied into a
 * LastCompany record, sent to the server and loaded into a running session. The first cases work
 * on text and local records alone. The later ones call session(), which logs in, fills the box and
 * initialises AppInfor, and then watch the session's record while Login::getAppInfoConfigs() runs.
 * Whole records are compared as JSON text, so a change to a field that no case names is caught as
 * well.
 */
#include "env/envswitcher.h"
#include "platform/record/recordio.h"
#include "repository/storeconfig/storeconfigrepository.h"
#include "request/baserequest.h"
#include "session/login/login.h"
#include "standinbackend.h"

#include <QTest>

#include "sessionfixture.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;

namespace {

/// The store record as the login makes it for store 101, before any configuration arrived.
std::shared_ptr<LastCompany> loggedInCompany()
{
    // Each call builds a new record, so a case can change its copy and still build an untouched
    // one to compare with. Fields not set here keep the defaults of LastCompany.
    auto c = std::make_shared<LastCompany>();
    c->id = 101;
    c->name = QStringLiteral("Cà phê Gió Biển");
    c->taxCode = QStringLiteral("8888000001-001");
    c->taxAuthCodePrefix = QStringLiteral("M1-23-GB001");
    return c;
}

} // namespace

class TestStoreConfig : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // The fixture is new for each case or row, but AppInfor is one instance shared by them all.
    // That is why a case that works on the session calls session() again.
    std::unique_ptr<SessionFixture> fx;
    std::shared_ptr<BaseGetxController> controller;

    /// A session on store 101 with its token, and the record the login made.
    std::shared_ptr<LastCompany> session()
    {
        // Token, company and user are all in the box before initData() runs, and the company is
        // fetched only after it has finished.
        fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), 101));
        fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(loggedInCompany()));
        fx->box->put(SessionKeys::lastUser, QVariant::fromValue(std::make_shared<LastUser>()));
        finish(AppInfor::instance().initData());
        // This is the session's own record and not a copy: the loaders' changes show through the
        // returned pointer.
        return AppInfor::instance().lastCompany();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        controller = std::make_shared<BaseGetxController>();
    }
    void cleanup()
    {
        // The controller is released before the fixture, the reverse of init.
        controller.reset();
        fx.reset();
    }

    void configReadDefaults()
    {
        // Only two keys are given, so the values checked below are the defaults for absent keys: 1
        // for the discount type and the invoice method, 0 for the stock setting, and empty text
        // for the display configuration.
        const auto config = rec::fromJsonText<StoreConfigResponse>(J("{'comId':101,'taxCode':'8888000001-001'}"));
        QVERIFY(config);
        QCOMPARE(config->typeDiscount, 1);
        QCOMPARE(config->invoiceMethod, 1);
        QCOMPARE(config->overStock, 0);
        QCOMPARE(config->displayConfig, QString());
        QVERIFY(!config->refId);
        LastCompany company = *loggedInCompany();
        company.refId = 55; // from an earlier configuration
        config->applyTo(company);
        QCOMPARE(company.discountType, std::optional<int>(1));
        QCOMPARE(company.invoiceMethod, std::optional<int>(1));
        QCOMPARE(company.overStock, std::optional<int>(0));
        // An absent reference id is copied as absent: the 55 left by the earlier configuration is
        // cleared, not kept.
        QVERIFY(!company.refId);
        // "comId" and "taxCode" are the store's own and are not copied.
        QCOMPARE(company.id, std::optional<qint64>(101));
        QCOMPARE(company.taxCode, std::optional<QString>(QStringLiteral("8888000001-001")));
    }

    void configCopyTable()
    {
        // The copied keys carry values that differ from their defaults, so a field that was not
        // copied would show. The comId 7 and taxCode 999 differ from the store's own, so copying
        // them by mistake would show too.
        const auto config = rec::fromJsonText<StoreConfigResponse>(J(
            "{'comId':7,'taxCode':'999','invoiceType':2,'invoicePattern':'1C24TAA','typeDiscount':3,'invoiceMethod':0,"
            "'overStock':1,'discountVat':1,'isBuyer':1,'taxReductionType':1,'invDynamicDiscountName':1,'voucherApply':"
            "1,"
            "'combineVoucherApply':1,'businessType':4,'displayConfig':'[]','defaultUser':1,'refId':9002}"));
        QVERIFY(config);
        LastCompany company = *loggedInCompany();
        config->applyTo(company);
        // Starts from the same login record and lists by hand each field that applyTo must change;
        // id, name, tax code and prefix stay as the login made them.
        LastCompany expected = *loggedInCompany();
        expected.invoicePattern = QStringLiteral("1C24TAA");
        expected.invoiceType = 2;
        expected.discountType = 3;
        expected.invoiceMethod = 0;
        expected.overStock = 1;
        expected.discountVat = 1;
        expected.isBuyer = 1;
        expected.taxReductionType = 1;
        expected.invDynamicDiscountName = 1;
        expected.voucherApply = 1;
        expected.combineVoucherApply = 1;
        expected.businessType = 4;
        expected.displayConfig = QStringLiteral("[]");
        expected.refId = 9002;
        expected.defaultUser = 1;
        // Comparing the serialised records covers the fields that must stay unchanged along with
        // the copied ones.
        QCOMPARE(rec::toJsonText(company), rec::toJsonText(expected));

        // The stand-alone start copies the invoice part only.
        LastCompany invoiceOnly = *loggedInCompany();
        config->applyInvoiceTo(invoiceOnly);
        QCOMPARE(invoiceOnly.invoicePattern, std::optional<QString>(QStringLiteral("1C24TAA")));
        QCOMPARE(invoiceOnly.overStock, std::optional<int>(1));
        // The configuration says 4 and has reference id 9002, but neither belongs to the invoice
        // part, so the record keeps 0 and no id.
        QCOMPARE(invoiceOnly.businessType, std::optional<int>(0));
        QVERIFY(!invoiceOnly.refId);

        // What the configuration page saves: everything but the display configuration and the
        // reference id, which keep the session's values.
        LastCompany settings = *loggedInCompany();
        // Both values differ from the configuration's '[]' and 9002, so a kept value can be told
        // from a copied one.
        settings.displayConfig = QStringLiteral("[{'code':'HOME'}]");
        settings.refId = 77;
        config->applySettingsTo(settings);
        // The expected record still holds everything applyTo copied; only the two kept fields are
        // put back to the session's values. A new setting that the page should save must therefore
        // be added to the list above.
        expected.displayConfig = settings.displayConfig;
        expected.refId = 77;
        QCOMPARE(rec::toJsonText(settings), rec::toJsonText(expected));
    }

    void ownerInfo_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("unitPrice");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("patterns");
        // The defaults differ by field: an absent amount scale becomes 0 and a null unit price
        // scale becomes 6.
        QTest::newRow("unit price null, amount absent, no patterns")
            << J("{'taxRegisterCode':'M1','roundScaleUnitPrice':null,'roundScaleQuantity':3}") << 0 << 6 << 3 << 0;
        // Here the quantity scale is an explicit 0, which must stay 0 and not be taken for a
        // missing value.
        QTest::newRow("all given") << J(
            "{'taxRegisterCode':'M1','roundScaleAmount':2,'roundScaleUnitPrice':4,"
            "'roundScaleQuantity':0,'patterns':[{'pattern':'1C24TAA','startDate':'2024-01-01'}]}")
                                   << 2 << 4 << 0 << 1;
    }
    void ownerInfo()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, amount);
        QFETCH(int, unitPrice);
        QFETCH(int, quantity);
        QFETCH(int, patterns);
        const auto info = rec::fromJsonText<OwnerInfoResponse>(json);
        QVERIFY(info);
        QCOMPARE(info->patterns.size(), patterns);
        // Neither row gives a comId, and it then reads as 0.
        QCOMPARE(info->comId, qint64(0));
        LastCompany company = *loggedInCompany();
        info->applyTo(company);
        // The tax register code replaces the prefix from the login, so M1-23-GB001 becomes M1.
        QCOMPARE(company.taxAuthCodePrefix, std::optional<QString>(QStringLiteral("M1")));
        QCOMPARE(company.roundScaleAmount, std::optional<int>(amount));
        QCOMPARE(company.roundScaleUnitPrice, std::optional<int>(unitPrice));
        QCOMPARE(company.roundScaleQuantity, std::optional<int>(quantity));
        QVERIFY(!company.billexaUrl);
        QCOMPARE(company.name, std::optional<QString>(QStringLiteral("Cà phê Gió Biển"))); // "name" is not copied
        // Only the second row has a pattern, and calling first() on an empty list is not allowed.
        // That pattern gives no status, which reads as 0.
        if (patterns)
            QCOMPARE(info->patterns.first().status, 0);
    }

    void updateSendsEveryKey()
    {
        // Called only for its effect, a logged-in session; the returned record is not needed.
        session();
        StoreConfigRepository repo(controller.get());
        // Only comId and the invoice pattern are set. The other fifteen keys show the defaults of
        // a new configuration, which match those configReadDefaults finds for absent keys.
        StoreConfigResponse config;
        config.comId = 101;
        config.invoicePattern = QStringLiteral("1C24MGB");
        const auto answer = finish(repo.updateConfigStore(config));
        QVERIFY(answer);
        QVERIFY(answer->status);
        const auto sent = server.lastRequest();
        QCOMPARE(sent->method, QByteArray("PUT"));
        QCOMPARE(sent->path, QStringLiteral("/api/client/page/config/update-invoice-config"));
        // All seventeen keys, in order, those at their defaults too.
        QCOMPARE(sent->body,
            J("{'comId':101,'taxCode':'','invoiceType':0,'invoicePattern':'1C24MGB','typeDiscount':1,"
              "'invoiceMethod':1,'overStock':0,'discountVat':0,'isBuyer':0,'taxReductionType':0,"
              "'invDynamicDiscountName':0,'voucherApply':0,'combineVoucherApply':0,'businessType':0,"
              "'displayConfig':'','defaultUser':0,'refId':null}"));
    }

    void loadersCopyIntoTheSession()
    {
        // Taken before the loaders run, so the checks below prove that they change this very
        // record and do not replace it with another.
        const auto company = session();
        finish(Login::login().getAppInfoConfigs());
        // Both loaders changed the one record, and the record stored last holds both sets.
        QCOMPARE(company->invoicePattern, std::optional<QString>(QStringLiteral("1C24MGB")));
        QCOMPARE(company->businessType, std::optional<int>(2));
        QVERIFY(!company->refId); // store 101 has no reference id
        QVERIFY(company->taxAuthCodePrefix);
        // Reopens the store and reads the record back, as a restart would. If the record had been
        // stored before the second loader's values were copied in, the stored text would differ
        // from the one in memory.
        const auto restarted = [this] {
            fx->openStore();
            return fx->box->getRecord<LastCompany>(SessionKeys::lastCompany);
        }();
        QCOMPARE(rec::toJsonText(*restarted), rec::toJsonText(*company));
        // Loading must also leave AppInfor with display entries, not just change the company
        // record.
        QVERIFY(!AppInfor::instance().listDisplayConfig().isEmpty());
    }

    void loadersLeaveTheRecordOnFailure_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("malformed");
        // The data is readable here and only the status is false, so the pattern NO would reach
        // the record if a loader ignored the status.
        QTest::newRow("status false") << 200 << J("{'status':false,'reason':'x','data':{'invoicePattern':'NO'}}")
                                      << false;
        // One body serves both loaders: the number 12 stands where the configuration expects its
        // pattern as text and where the owner information expects its register code as text.
        QTest::newRow("unreadable data") << 200
                                         << J("{'status':true,'data':{'invoicePattern':12,'taxRegisterCode':12}}")
                                         << false;
        // Status and body are unused in this row; the server's MalformedJson fault makes the
        // answer.
        QTest::newRow("not JSON") << 200 << QByteArray() << true;
    }
    void loadersLeaveTheRecordOnFailure()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, malformed);
        const auto company = session();
        // Kept as text because company points to the live record and would change along with it.
        const QByteArray before = rec::toJsonText(*company);
        // Both paths are scripted before the load, since the single call below requests both.
        for (const QString &path : {QStringLiteral("/api/client/page/config/get-company-configs/101"),
                 QStringLiteral("/api/client/common/get-owner-info/101")}) {
            if (malformed)
                server.addScript(Script::on("GET", path).fault(Fault::MalformedJson));
            else
                server.addScript(Script::on("GET", path).status(status).json(body));
        }
        finish(Login::login().getAppInfoConfigs());
        QCOMPARE(rec::toJsonText(*company), before);
        // Exactly two requests: the second loader still runs when the first one fails, and neither
        // tries again. The login inside session() is not counted.
        QCOMPARE(server.requests().size(), 2);
    }

    void offlineLoadersSendNothing()
    {
        const auto company = session();
        const QByteArray before = rec::toJsonText(*company);
        // The network goes off only after session() has finished, so just the loaders run offline.
        SessionFixture::setNetwork(false);
        finish(Login::login().getAppInfoConfigs());
        // The loaders must notice the missing network before sending, and finish without touching
        // the record.
        QVERIFY(server.requests().isEmpty());
        QCOMPARE(rec::toJsonText(*company), before);
    }
};

// Needs only the event loop of a QCoreApplication, not a display.
QTEST_GUILESS_MAIN(TestStoreConfig)
#include "tst_storeconfig.moc"
