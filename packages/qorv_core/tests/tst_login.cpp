#include "env/envswitcher.h"
#include "platform/clock/clock.h"
#include "platform/record/recordio.h"
#include "request/baserequest.h"
#include "session/login/gettoken.h"
#include "session/login/login.h"
#include "standinbackend.h"

#include <QTest>

#include "demologin.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {

const QString kAuthenticate = QStringLiteral("/api/client/common/authenticate");
// The store id is part of the path, so counting requests to it also proves that the configuration
// was asked for store 101.
const QString kCompanyConfigs101 = QStringLiteral("/api/client/page/config/get-company-configs/101");

/// A login answer with two stores, as the back-end lists them for an owner.
LoginResponse twoCompanies()
{
    // The values are chosen to tell similar fields apart. "companyId" is 999, which matches
    // neither listed store, so a test can see whether a stored id came from the answer or from the
    // chosen entry. "refId" is left out on purpose of the absent-value check, and the parent store
    // is listed second, so taking the first entry differs from taking the parent.
    const auto r = rec::fromJsonText<LoginResponse>(
        J("{'id_token':'tok-2','fullName':'Trần Minh Khoa','userName':'minhkhoa','role':'OWNER',"
          "'companyName':'Cà phê Gió Biển','companyId':999,'taxCode':'8888000001','permissions':'0302,0701','id':77,"
          "'companies':[{'id':101,'name':'Cà phê Gió Biển','phone':'0203','address':'12 Trần Hưng Đạo',"
          "'companyOwnerId':501,'companyOwnerName':'Trần Minh Khoa','companyOwnerAddress':'25 Lê Thánh Tông',"
          "'companyOwnerTaxMachineCode':'M1-23-GB001','taxCode':'8888000001-001','isParent':false,'service':'BILLEXA'},"
          "{'id':202,'name':'Xăng dầu Bãi Cháy','phone':'0203 9','address':'Bãi Cháy','companyOwnerId':501,"
          "'companyOwnerName':'Trần Minh Khoa','companyOwnerTaxMachineCode':'M1-23-BC002','taxCode':'8888000001-002',"
          "'isParent':true,'service':null}],"
          "'activate':true,'permissionList':['0302','0701'],'isParent':false,'shiftManagement':true,'ownerId':501}"));
    // The QVERIFY family returns without a value and cannot be used in a function that returns a
    // record, so an unreadable fixture ends the run here, before the result is dereferenced.
    if (!r)
        qFatal("fixture does not read");
    return *r;
}

} // namespace

class TestLogin : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Made in init() and dropped in cleanup(), so it is null outside a slot. restart() works on
    // the same fixture, which is how stored data reaches the next session.
    std::unique_ptr<SessionFixture> fx;

    /// A restart: the store is opened again and memory starts afresh.
    void restart() { restartSession(*fx, server); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(server.start());
        // The base URL can be asked for only once the server is running, so start() comes first
        // and is verified.
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        // init() also runs before every data row. The slots count requests exactly, for example
        // one call for the configuration, so calls from an earlier row must not remain.
        server.reset();
        fx = std::make_unique<SessionFixture>();
        AppSettings::instance().clearOverrides();
    }
    void cleanup()
    {
        fx.reset();
        // Qt Test runs cleanup() also when a check has ended the slot early, so an override of the
        // default password cannot reach the next row.
        AppSettings::instance().clearOverrides();
        // The clock installed by saveDataPicksTheStore is a local of that slot and no longer
        // exists here, so the global pointer has to be cleared before the next slot starts.
        Clock::setInstance(nullptr);
    }

    void authenticateBody_data()
    {
        QTest::addColumn<std::optional<qint64>>("modelCompany");
        QTest::addColumn<std::optional<qint64>>("argument");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no store") << std::optional<qint64>() << std::optional<qint64>()
                                  << J("{'username':'a','password':'b','companyId':null}");
        QTest::newRow("model's store") << std::optional<qint64>(12) << std::optional<qint64>()
                                       << J("{'username':'a','password':'b','companyId':12}");
        // The two sources of the store id differ in type as well as in rank: the model's 12 is
        // sent as a JSON number, the argument 7 as the text "7", and the argument wins when both
        // are present. With neither, the field is still sent, as null.
        QTest::newRow("chosen store as text") << std::optional<qint64>(12) << std::optional<qint64>(7)
                                              << J("{'username':'a','password':'b','companyId':'7'}");
    }
    void authenticateBody()
    {
        QFETCH(std::optional<qint64>, modelCompany);
        QFETCH(std::optional<qint64>, argument);
        QFETCH(QByteArray, body);
        // The bodies are compared as bytes, so the order of the fields and the lack of spaces are
        // part of what is checked.
        QCOMPARE(LoginRepository::authenticateBody({QStringLiteral("a"), QStringLiteral("b"), modelCompany}, argument),
            body);
    }

    void authenticateSendsChosenStoreAsText()
    {
        const auto answer = finish(Login::login().loginRepository().getAuthenticate(
            {QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"), std::nullopt}, 7));
        const auto sent = server.requestsTo(kAuthenticate);
        // The static body test cannot show what really leaves the program, so this one reads the
        // request as the back-end received it and expects a single call.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().jsonObject().value("companyId"), QJsonValue(QStringLiteral("7")));
        // Store 7 is not the owner's: the back-end refuses it in an envelope.
        QVERIFY(answer);
        QVERIFY(!answer->status);
    }

    void saveDataPicksTheStore_data()
    {
        QTest::addColumn<std::optional<qint64>>("idCompany");
        QTest::addColumn<qint64>("storedId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("taxAuthCodePrefix");
        QTest::addColumn<bool>("isParent");
        // QTest wants each value to have exactly its column's type, hence the qint64(...) around
        // the literals. Without a choice the first entry, 101, is taken although 202 is marked as
        // the parent.
        QTest::newRow("first without a choice") << std::optional<qint64>() << qint64(101) << "Cà phê Gió Biển"
                                                << "M1-23-GB001" << false;
        QTest::newRow("the chosen second") << std::optional<qint64>(202) << qint64(202) << "Xăng dầu Bãi Cháy"
                                           << "M1-23-BC002" << true;
    }
    void saveDataPicksTheStore()
    {
        QFETCH(std::optional<qint64>, idCompany);
        QFETCH(qint64, storedId);
        QFETCH(QString, name);
        QFETCH(QString, taxAuthCodePrefix);
        QFETCH(bool, isParent);
        // A fixed time lets the stored loginFirstTime be compared for equality further down, which
        // the real clock would not allow.
        FakeClock clock(QDateTime(QDate(2024, 5, 7), QTime(8, 30)));
        Clock::setInstance(&clock);
        int calls = 0;
        // The callback counts its runs, because a flag could not tell one run from two. It must
        // run exactly once when the data was saved.
        const bool saved = finish(Login::login().saveData(twoCompanies(), idCompany, [&calls]() -> QCoro::Task<> {
            ++calls;
            co_return;
        }));
        QVERIFY(saved);
        QCOMPARE(calls, 1);
        const auto &box = *fx->box;
        QCOMPARE(box.get(SessionKeys::token).toString(), QStringLiteral("tok-2"));
        QCOMPARE(AppBox::comId(), std::optional<qint64>(storedId));
        // No "refId" in the answer: an empty value is stored, not 0.
        QVERIFY(box.containsKey(SessionKeys::refId));
        QVERIFY(!box.get(SessionKeys::refId).isValid());
        QCOMPARE(box.get(SessionKeys::shiftManagement).toBool(), true);
        QCOMPARE(AppBox::integer(box.get(SessionKeys::ownerId)), std::optional<qint64>(501));
        QCOMPARE(box.get(SessionKeys::permissionList).toStringList(), QStringList({"0302", "0701"}));
        QCOMPARE(box.get(SessionKeys::loginFirstTime).toDateTime(), clock.now());

        const auto company = box.getRecord<LastCompany>(SessionKeys::lastCompany);
        QVERIFY(company);
        QCOMPARE(company->id, std::optional<qint64>(storedId));
        QCOMPARE(company->name, std::optional<QString>(name));
        // The prefix is filled from the entry's "companyOwnerTaxMachineCode", a field with another
        // name, so each row expects its own store's code here.
        QCOMPARE(company->taxAuthCodePrefix, std::optional<QString>(taxAuthCodePrefix));
        QCOMPARE(company->isParent, std::optional<bool>(isParent));
        QCOMPARE(company->ownerId, std::optional<qint64>(501));
        QCOMPARE(company->ownerName, std::optional<QString>(QStringLiteral("Trần Minh Khoa")));
        // The fields the entry does not carry take a new record's defaults.
        QCOMPARE(company->roundScaleAmount, std::optional<int>(0));
        QCOMPARE(company->roundScaleUnitPrice, std::optional<int>(6));
        QCOMPARE(company->businessType, std::optional<int>(0));
        QCOMPARE(company->deviceName, std::optional<QString>(QString()));
        QVERIFY(!company->invoicePattern);

        const auto user = box.getRecord<LastUser>(SessionKeys::lastUser);
        QVERIFY(user);
        QCOMPARE(user->id, std::optional<qint64>(77));
        QCOMPARE(user->comId, std::optional<qint64>(999)); // the answer's "companyId", not the store chosen
        QCOMPARE(user->username, std::optional<QString>(QStringLiteral("minhkhoa"))); // read back from the secure store
        QCOMPARE(user->jwt, std::optional<QString>(QStringLiteral("tok-2")));
        QCOMPARE(user->permissions, std::optional<QString>(QStringLiteral("0302,0701")));
        QCOMPARE(fx->secure->entries().value(SessionKeys::loginUserName), QStringLiteral("minhkhoa"));
    }

    void saveDataWithoutTheStoreSaysSo()
    {
        bool called = false;
        // Store 5 is neither 101 nor 202. The store has to be looked up before anything is
        // written: the box stays empty, with no token either, the callback is not run, and the
        // user sees a dialog.
        const bool saved = finish(Login::login().saveData(twoCompanies(), 5, [&called]() -> QCoro::Task<> {
            called = true;
            co_return;
        }));
        QVERIFY(!saved);
        QVERIFY(!called);
        QCOMPARE(fx->box->length(), 0);
        QCOMPARE(SessionFixture::lastDialog(), QStringLiteral("login_companyNotFound"));
    }

    void manualLoginRoutes_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<qint64>("company");
        QTest::addColumn<QString>("defaultPassword"); // empty: the shipped setting
        QTest::addColumn<QString>("route");
        QTest::newRow("default password: forced change") << "thungan.giobien"
                                                         << "Kant@907" << qint64(101) << QString() << "/changePassword";
        QTest::newRow("own password") << "minhkhoa"
                                      << "GioBien@2024" << qint64(101) << QString() << "/page_builder";
        // The same user and password as in the row above lead to the other page, because here the
        // setting is overridden with that very password. The route thus depends on comparing the
        // password with the setting, not on the account.
        QTest::newRow("the setting decides") << "minhkhoa"
                                             << "GioBien@2024" << qint64(101) << "GioBien@2024"
                                             << "/changePassword";
    }
    void manualLoginRoutes()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(qint64, company);
        QFETCH(QString, defaultPassword);
        QFETCH(QString, route);
        if (!defaultPassword.isEmpty())
            AppSettings::instance().setOverride(QStringLiteral("account/defaultPassword"), defaultPassword);
        QVERIFY(manualLogin(user, password, company));
        QCOMPARE(SessionFixture::route(), route);
        // A depth of 1 means the login page is no longer underneath, so going back cannot return
        // to it.
        QCOMPARE(Router::instance().depth(), 1);
        if (route == QLatin1String("/changePassword"))
            QCOMPARE(SessionFixture::routeArgument(), QVariant(true));
        // The configuration and owner information arrived with the session's token.
        const auto configs = server.requestsTo(kCompanyConfigs101);
        QCOMPARE(configs.size(), 1);
        // The request must carry the token of this login, so the token has to be stored before the
        // configuration is fetched.
        QCOMPARE(configs.first().bearerToken(), AppBox::token());
        const auto company101 = AppInfor::instance().lastCompany();
        QVERIFY(company101);
        // saveData() leaves invoicePattern unset, as saveDataPicksTheStore checks, so a value here
        // shows that the fetched configuration was merged into the company record.
        QCOMPARE(company101->invoicePattern, std::optional<QString>(QStringLiteral("1C24MGB")));
        QCOMPARE(company101->discountType, std::optional<int>(2));
        QVERIFY(AppInfor::instance().displayConfig(QStringLiteral("HOME")));
        // The record the session holds is the one stored.
        QCOMPARE(fx->box->getRecord<LastCompany>(SessionKeys::lastCompany), company101);
        QCOMPARE(Permissions::instance().value(QStringLiteral("0302")), std::optional<bool>(true));
    }

    void offlineEntryWithoutDisplayConfig()
    {
        QVERIFY(manualLogin(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"), 101));
        auto company = fx->box->getRecord<LastCompany>(SessionKeys::lastCompany);
        // The online login has filled in the display configuration, so it is taken out and the
        // record written back before the restart. The next session then reads a store that lacks
        // it.
        company->displayConfig.reset();
        QVERIFY(fx->box->put(SessionKeys::lastCompany, QVariant::fromValue(company)));
        restart();
        SessionFixture::setNetwork(false);
        QVERIFY(finish(Login::login().loginSuccess(false)));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QVERIFY(AppInfor::instance().displayConfigMap().isEmpty());
        // Missing display configuration must not block the offline entry: the map is simply empty,
        // and the permissions are still applied from what was stored.
        QCOMPARE(Permissions::instance().value(QStringLiteral("2701")), std::optional<bool>(true));
        // The first login did send requests, so this looks only at the time after the restart,
        // when the entry had to manage with stored data.
        QVERIFY(server.requests().isEmpty());
    }

    void standAloneLogin_data()
    {
        QTest::addColumn<std::optional<qint64>>("company");
        QTest::addColumn<bool>("called");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("with the store") << std::optional<qint64>(102) << true << QString();
        // Without a store id an account with several stores cannot be logged in this way. The call
        // returns false, the callback is not run, and the dialog text asks for the company id.
        QTest::newRow("owner of two stores, none given")
            << std::optional<qint64>() << false << "Tài khoản nhiều cửa hàng, vui lòng nhập thêm id công ty";
    }
    void standAloneLogin()
    {
        QFETCH(std::optional<qint64>, company);
        QFETCH(bool, called);
        QFETCH(QString, dialog);
        bool ran = false;
        // Both credentials carry a stray space, before and after the name and after the password.
        // They must be trimmed before use, or the stored password compared below would differ.
        const bool ok = finish(GetToken::instance().getToken(
            [&ran] { ran = true; }, {QStringLiteral(" minhkhoa "), QStringLiteral("GioBien@2024 "), company}));
        QCOMPARE(ok, called);
        QCOMPARE(ran, called);
        QCOMPARE(SessionFixture::lastDialog(), dialog);
        // The trimmed credentials are kept in both cases.
        QCOMPARE(fx->secure->entries().value(SessionKeys::loginPassword), QStringLiteral("GioBien@2024"));
        if (called) {
            QCOMPARE(AppBox::comId(), company);
            // A new company record has businessType 0, so 4 can only have come from the back-end's
            // data for the store.
            QCOMPARE(AppInfor::instance().lastCompany()->businessType, std::optional<int>(4));
            QCOMPARE(AppInfor::instance().lastCompany()->refId, std::optional<qint64>(9002));
        }
    }
};

QTEST_GUILESS_MAIN(TestLogin)
#include "tst_login.moc"
