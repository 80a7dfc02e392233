// The login page's controller outside its page: the splash's silent re-login of a stored session
// (with and without a network, refused, never on the old token) and what it never logs.

#include "env/envswitcher.h"
#include "login/loginctrlimp.h"
#include "platform/clock/clock.h"
#include "request/baserequest.h"
#include "standinbackend.h"

#include <QTest>

#include "demologin.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {

const QString kAuthenticate = QStringLiteral("/api/client/common/authenticate");
const QString kCompanyConfigs101 = QStringLiteral("/api/client/page/config/get-company-configs/101");

} // namespace

// Each test logs in by hand, changes what is stored or what the server answers, restarts, and then
// runs the silent re-login. The route it ends on and the requests the server recorded are the
// evidence.
class TestRelogin : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;

    /// A restart: the store is opened again and memory starts afresh.
    void restart() { restartSession(*fx, server); }

    // Uses a new controller each time, as after a real start, so nothing from an earlier login can
    // help it. The route is compared right after this returns, so the whole re-login must be over
    // by then.
    void relogin()
    {
        auto ctrl = std::make_shared<LoginCtrlImp>();
        finish(ctrl->funcQuickLoginPos());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(server.start());
        // The address is read after the start, once the server is listening. The 5-second timeout
        // keeps a lost answer from holding up the run.
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        // The server outlives each test, so scripted answers and recorded requests from the one
        // before must go first.
        server.reset();
        fx = std::make_unique<SessionFixture>();
        AppSettings::instance().clearOverrides();
    }
    void cleanup()
    {
        fx.reset();
        AppSettings::instance().clearOverrides();
        Clock::setInstance(nullptr);
    }

    void silentRelogin_data()
    {
        QTest::addColumn<bool>("network");
        QTest::addColumn<QString>("storedPassword");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("authenticateCalls");
        QTest::addColumn<QString>("defaultPassword");
        // The installation's default password decides whether an accepted re-login must change it.
        QTest::newRow("network, accepted") << true << "Kant@907"
                                           << "/page_builder" << 1 << "Khac@123";
        // A forced change left unfinished (the application was closed on it) is not skipped.
        QTest::newRow("network, still the default password") << true << "Kant@907"
                                                             << "/changePassword" << 1 << "Kant@907";
        // The stored password is not the one the account was opened with, so the server is asked
        // once and refuses.
        QTest::newRow("network, refused") << true << "DaDoi@2025"
                                          << "/login" << 1 << "Kant@907";
        // The same wrong password as in the row above, yet the application is entered: offline the
        // password is not checked and the stored session is enough.
        QTest::newRow("no network: the stored session") << false << "DaDoi@2025"
                                                        << "/page_builder" << 0 << "Kant@907";
    }
    void silentRelogin()
    {
        QFETCH(bool, network);
        QFETCH(QString, storedPassword);
        QFETCH(QString, route);
        QFETCH(int, authenticateCalls);
        QFETCH(QString, defaultPassword);
        QVERIFY(manualLogin(QStringLiteral("thungan.giobien"), QStringLiteral("Kant@907")));
        AppSettings::instance().setOverride(QStringLiteral("account/defaultPassword"), defaultPassword);
        const auto restoreSetting = qScopeGuard([] { AppSettings::instance().clearOverrides(); });
        // Taken before the restart, which starts memory afresh, so that it can be compared with
        // the token held afterwards.
        const QString oldToken = AppBox::token();
        // Must follow the manual login, which needs the right password; this replaces only what
        // the re-login will read.
        finish(SecureStorage::instance().saveData(SessionKeys::loginPassword, storedPassword));

        restart();
        SessionFixture::setNetwork(network);
        relogin();

        QCOMPARE(SessionFixture::route(), route);
        const auto auth = server.requestsTo(kAuthenticate);
        // The manual login sent its own authenticate request, so these counts hold only because
        // the list covers what came after the restart.
        QCOMPARE(auth.size(), authenticateCalls);
        if (!network) {
            QVERIFY(server.requests().isEmpty()); // offline: nothing at all is sent
            QCOMPARE(AppBox::token(), oldToken);
            QCOMPARE(AppInfor::instance().lastUser()->jwt, std::optional<QString>(oldToken));
        } else {
            // The store is sent as the string "101", not as a number; QJsonValue treats the two as
            // different.
            QCOMPARE(auth.first().jsonObject().value("companyId"), QJsonValue(QStringLiteral("101")));
            QCOMPARE(auth.first().jsonObject().value("password").toString(), storedPassword);
        }
        if (network && route == QLatin1String("/page_builder")) {
            // Entered on the new session: the token of the new login is stored and sent.
            QVERIFY(AppBox::token() != oldToken);
            QCOMPARE(server.requestsTo(kCompanyConfigs101).last().bearerToken(), AppBox::token());
        }
        // Covers the offline row too, where these values can only come from the stored session.
        // Comparing with an optional tells a refused permission from an unknown one: a missing key
        // would fail both checks.
        if (route == QLatin1String("/page_builder")) {
            QCOMPARE(Permissions::instance().value(QStringLiteral("0701")), std::optional<bool>(true));
            QCOMPARE(Permissions::instance().value(QStringLiteral("0101")), std::optional<bool>(false));
            QVERIFY(AppInfor::instance().displayConfig(QStringLiteral("KITCHEN")));
        }
    }

    void reloginNeverEntersOnTheOldToken_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // The three answers all arrive with HTTP status 200, so the refusal has to come from the
        // body: no data, a companyId of 101 that is absent from companies, or status false beside
        // an otherwise usable user and store.
        QTest::newRow("status true without data") << J("{'status':true,'data':null}");
        QTest::newRow("no such store in the answer")
            << J("{'status':true,'data':{'id':9,'id_token':'new','companyId':101,'companies':[]}}");
        QTest::newRow("refused with a user") << J("{'status':false,'data':{'id':9,'id_token':'','companyId':101,"
                                                  "'companies':[{'id':101,'name':'Cà phê Gió Biển'}]}}");
    }
    void reloginNeverEntersOnTheOldToken()
    {
        QFETCH(QByteArray, answer);
        QVERIFY(manualLogin(QStringLiteral("thungan.giobien"), QStringLiteral("Kant@907")));
        restart();
        // Added after the manual login, which needs the server's ordinary answer.
        server.addScript(Script::on("POST", kAuthenticate).status(200).json(answer));
        relogin();
        QCOMPARE(SessionFixture::route(), QStringLiteral("/login"));
        QVERIFY(server.requestsTo(kCompanyConfigs101).isEmpty()); // loginSuccess never ran
    }

    void reloginWithoutStoredCredentials()
    {
        QVERIFY(manualLogin(QStringLiteral("thungan.giobien"), QStringLiteral("Kant@907")));
        // Only the password is removed and the user name stays: half of the credentials must lead
        // to the login page without asking the server.
        finish(SecureStorage::instance().deleteData(SessionKeys::loginPassword));
        restart();
        relogin();
        QCOMPARE(SessionFixture::route(), QStringLiteral("/login"));
        QVERIFY(server.requestsTo(kAuthenticate).isEmpty());
    }

    void secretsNeverLogged()
    {
        // qInstallMessageHandler takes a plain function pointer, so the lambda cannot capture
        // anything. A static list can be reached without a capture.
        static QStringList messages;
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &m) { messages.append(m); });
        // A success, a refusal, a re-login and a failed store write all log something.
        QVERIFY(manualLogin(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"), 101));
        const QString token = AppBox::token();
        QVERIFY(!manualLogin(QStringLiteral("minhkhoa"), QStringLiteral("SaiMatKhau@1")));
        relogin();
        // With the box closed, the second re-login runs into store writes that fail, which brings
        // their error messages into the list.
        fx->box->close();
        relogin();
        // Put back before the checks, so the list no longer grows while the loop walks through it.
        qInstallMessageHandler(previous);
        // With no messages at all the loop below would pass without having checked anything.
        QVERIFY(!messages.isEmpty());
        for (const QString &m : std::as_const(messages)) {
            QVERIFY2(!m.contains(QLatin1String("GioBien@2024")) && !m.contains(QLatin1String("SaiMatKhau@1")),
                qPrintable(m));
            // Every string contains the empty string, so without the first condition an empty
            // token would fail on any message.
            QVERIFY2(token.isEmpty() || !m.contains(token), qPrintable(m));
        }
    }
};

// Runs on a QCoreApplication: these tests open no page and need no display.
QTEST_GUILESS_MAIN(TestRelogin)
#include "tst_relogin.moc"
