// The forgotten password against the stand-in: the account page, the code page in its reset
// mode, the new-password page with its checks and its digest per time slot, and the login that
// follows, whose credentials are the new ones, stored before anything reads them.
#include "accounttesthelpers.h"

#include "forgotpassword/controller/forgotpassctrlimp.h"
#include "forgotpassword/controller/setpasscontrollerimp.h"
#include "login/loginctrlimp.h"
#include "otp/controller/otpcontroller.h"
#include "selectcompany/controller/selectcompanyctrl.h"

#include "accountseed.h"
#include "assets.h"
#include "testjson.h"

#include <QCoroTimer>
#include <QTimeZone>
#include <QTimer>

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kForgot = QStringLiteral("/api/client/common/forgot-password");
const QString kCheck = QStringLiteral("/api/p/client/page/otp/check-otp");
const QString kChange = QStringLiteral("/api/p/client/user/change-password-otp");
const QString kAuthenticate = QStringLiteral("/api/client/common/authenticate");
// At 12 characters it passes the length check, and it differs from the old GioBien@2024, so a
// request or a stored entry that carries it can only come from the reset.
const QString kNewPassword = QStringLiteral("MatKhauMoi@1");
/// 2024-05-07 09:00:00 UTC: time slot 5716908 of 5 minutes.
const QDateTime kMorning(QDate(2024, 5, 7), QTime(9, 0), QTimeZone::utc());

/// A credential store whose writes land a little later, as a real credential service's do: a
/// read that does not wait for a write sees the old value.
class SlowSecureStore final : public SecureStore
{
public:
    QCoro::Task<SecretResult> read(QString key) override
    {
        SecretResult r = co_await m_memory.read(std::move(key));
        co_return r;
    }
    // Key and value are taken by value: a coroutine keeps its parameters in its own frame, so they
    // outlive the pause even when the caller's strings are gone. Until the pause ends, a read
    // still gives the old value.
    QCoro::Task<SecretResult> write(QString key, QString value) override
    {
        QTimer later;
        later.setSingleShot(true);
        // The timer must be running before it is awaited. QCoro does not suspend on an inactive
        // timer, so without this start the write would lose its delay and the store would no
        // longer show a missing wait.
        later.start(40);
        co_await later;
        SecretResult r = co_await m_memory.write(std::move(key), std::move(value));
        co_return r;
    }
    // Removal adds no delay of its own, so one issued within 40 ms after a write can overtake it,
    // and the late write then puts the key back.
    QCoro::Task<SecretResult> remove(QString key) override
    {
        SecretResult r = co_await m_memory.remove(std::move(key));
        co_return r;
    }
    // Shows only the writes that have landed. A test that looks here soon after a save has to
    // poll, as resetThenLoginKeepsTheNewCredentials does with QTRY_COMPARE.
    [[nodiscard]] const QHash<QString, QString> &entries() const { return m_memory.entries(); }

private:
    MemorySecureStore m_memory;
};
} // namespace

// Drives the reset through its controllers and the router against one server shared by the tests.
// Each test gets a new fixture and a clock fixed at kMorning. The page's digest and the server
// both take their time from that clock, so their slots agree unless a test moves one side alone.
class TestPasswordReset : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<AccountFixture> fx;
    // Clock holds this as a raw pointer, so it has to be uninstalled there before it is destroyed.
    std::unique_ptr<FakeClock> clock;

    ForgotPassCtrl *openForgot()
    {
        // Starting from a stack that holds only the login fixes what lies under the account page.
        // The stack checks in accountPage, such as /login then /otp, depend on it.
        Router::instance().offAllNamed(QStringLiteral("/login"));
        Router::instance().push(QStringLiteral("/forgot_password"));
        return AccountFixture::top<ForgotPassCtrl>();
    }

    /// From the account page to the new-password page of `account`.
    SetPassController *reachNewPassword(const QString &account)
    {
        auto *forgot = openForgot();
        forgot->setAccount(account);
        forgot->continuePressed();
        // QVERIFY and QTRY_COMPARE return without a value, so they cannot be used in a function
        // that returns a pointer. Each of the two waits lasts up to 5 seconds and gives nullptr on
        // a timeout; callers must check the result before they use the page.
        if (!QTest::qWaitFor([] { return SessionFixture::route() == QLatin1String("/otp"); }, 5000))
            return nullptr;
        auto *otp = AccountFixture::top<OtpController>();
        otp->setOtp(backend::AccountSeed::demo().otpCode);
        otp->verifyPressed();
        if (!QTest::qWaitFor([] { return SessionFixture::route() == QLatin1String("/change_password"); }, 5000))
            return nullptr;
        // By now the server has recorded the forgot-password and check-otp requests, so later
        // checks have to filter by endpoint rather than expect an empty request list.
        return AccountFixture::top<SetPassController>();
    }

    // Only fills the two fields. Pressing update is left to the caller, which lets hashPerTimeSlot
    // read the request at several times before anything is sent.
    static void setPasswords(SetPassController *page, const QString &first, const QString &second)
    {
        page->setNewPasswordText(first);
        page->setConfirmPassword(second);
    }

private Q_SLOTS:
    void initTestCase()
    {
        Assets::loadTranslations();
        // The server is started once. If this check fails, Qt Test runs none of the test
        // functions.
        QVERIFY(server.start());
    }
    void init()
    {
        fx = std::make_unique<AccountFixture>(server);
        clock = std::make_unique<FakeClock>(kMorning);
        Clock::setInstance(clock.get());
        // The lambda reads the clock member at each call rather than keeping a pointer, so advance
        // and setNow move the server's time too. It may only be called while a clock exists,
        // between init and cleanup.
        server.setTimeSource([this] { return clock->now(); });
    }
    void cleanup()
    {
        // The order matters: the fixture goes first, then objects waiting in deleteLater are
        // destroyed while the fake clock is still installed. Only then is the clock taken out of
        // Clock and freed, so nothing torn down here meets a dangling clock.
        fx.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Clock::setInstance(nullptr);
        clock.reset();
    }

    void accountPage_data()
    {
        // typed is what the user enters and userName is what the code page should hold, without
        // the outer blanks: "0912345678 " becomes "0912345678". Only the telephone row expects
        // isPhone; a plain user name gets the same notice as an e-mail address.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<bool>("isPhone");
        QTest::newRow("telephone typed with a blank") << "0912345678 "
                                                      << "account_otpWillSendtoPhone"
                                                      << "0912345678" << true;
        QTest::newRow("e-mail") << "minhkhoa@giobien.vn"
                                << "account_otpWillSendtoEmail"
                                << "minhkhoa@giobien.vn" << false;
        QTest::newRow("user name") << " minhkhoa"
                                   << "account_otpWillSendtoEmail"
                                   << "minhkhoa" << false;
    }
    void accountPage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, userName);
        QFETCH(bool, isPhone);
        auto *forgot = openForgot();
        forgot->setAccount(typed);
        forgot->continuePressed();
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/otp"));
        // The code page replaces the account page: back returns to the login.
        QCOMPARE(Router::instance().stackNames(), QStringList({"/login", "/otp"}));
        // The first request carries the text exactly as typed, blank included. The trimmed form
        // appears only from the code page on, so this compares with typed and the later requests
        // with userName.
        QCOMPARE(server.requestsTo(kForgot).first().jsonObject(), QJsonObject({{"username", typed}}));
        QCOMPARE(AccountFixture::lastSnack(), shown);
        QCOMPARE(AccountFixture::snacks().last().success, QVariant(true));
        auto *otp = AccountFixture::top<OtpController>();
        QCOMPARE(otp->userName(), userName);
        QCOMPARE(otp->isPhone(), isPhone);
        QVERIFY(!otp->isRegister());

        // Reset mode: a resend asks again for the trimmed account, without the loading state.
        clock->advance(61000);
        // Without this the request made by continuePressed would still be in the list, and both
        // the count of 1 and first() below would refer to the wrong one.
        server.clearRequests();
        otp->resendPressed();
        // Has to be read straight after the press. Once the event loop runs, a loading state could
        // have come and gone unseen.
        QVERIFY(!otp->isLoading());
        QTRY_COMPARE(server.requestsTo(kForgot).size(), 1);
        QCOMPARE(server.requestsTo(kForgot).first().jsonObject(), QJsonObject({{"username", userName}}));
        // The check goes to the reset's endpoint with the trimmed account.
        otp->setOtp(backend::AccountSeed::demo().otpCode);
        otp->verifyPressed();
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/change_password"));
        QCOMPARE(Router::instance().stackNames(), QStringList({"/login", "/change_password"}));
        QCOMPARE(server.requestsTo(kCheck).first().jsonObject(),
            QJsonObject({{"username", userName}, {"otp", backend::AccountSeed::demo().otpCode}}));
        // setPassArg belongs to the implementation, not to the interface the router helper
        // returns, hence the cast. The new password is sent with this name and code, so both must
        // survive the change of page.
        const auto *page = qobject_cast<SetPassControllerImp *>(AccountFixture::top<SetPassController>());
        QCOMPARE(page->setPassArg().userName, userName);
        QCOMPARE(page->setPassArg().otp, backend::AccountSeed::demo().otpCode);
    }

    void accountPageRefusals()
    {
        auto *forgot = openForgot();
        forgot->setAccount(QStringLiteral("   "));
        forgot->continuePressed();
        QCOMPARE(forgot->accountError(), QStringLiteral("login_errorUserName"));
        // An absence cannot be polled for. The short wait runs the event loop so that a request
        // sent by mistake has time to reach the server before the list is checked.
        QTest::qWait(20);
        QVERIFY(server.requests().isEmpty());
        // This account passes the check on the page and is refused by the server instead, so the
        // refusal arrives as a notice and the user stays on the page to correct it.
        forgot->setAccount(QStringLiteral("0900000000"));
        forgot->continuePressed();
        QTRY_COMPARE(AccountFixture::lastSnack(), QStringLiteral("Tài khoản không tồn tại"));
        QCOMPARE(AccountFixture::snacks().last().success, QVariant(false));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/forgot_password"));
        QVERIFY(!forgot->isLoading());
    }

    void newPasswordChecks_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("firstError");
        QTest::addColumn<QString>("secondError");
        QTest::newRow("repetition differs") << kNewPassword << "MatKhauMoi@2"
                                            << ""
                                            << "account_reasonNotDuplicate";
        // "Mat@1" is both too short and different from the first entry, so two rules fail at once.
        // The expected text shows that length is tested before equality.
        QTest::newRow("5-character repetition: the length first") << kNewPassword << "Mat@1"
                                                                  << ""
                                                                  << "login_errorPassword";
        // The two entries are equal, so only the length rule can fail, and it must be reported on
        // each field separately.
        QTest::newRow("both short") << "abc"
                                    << "abc"
                                    << "login_errorPassword"
                                    << "login_errorPassword";
    }
    void newPasswordChecks()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, firstError);
        QFETCH(QString, secondError);
        auto *page = reachNewPassword(QStringLiteral("minhkhoa"));
        QVERIFY(page);
        setPasswords(page, first, second);
        page->updatePressed();
        QCOMPARE(page->newPasswordError(), firstError);
        QCOMPARE(page->confirmPasswordError(), secondError);
        QTest::qWait(20);
        // Only the change endpoint is checked, because reachNewPassword has already sent requests
        // to the other two.
        QVERIFY(server.requestsTo(kChange).isEmpty());
    }

    void hashPerTimeSlot()
    {
        auto *page = reachNewPassword(QStringLiteral("minhkhoa"));
        QVERIFY(page);
        setPasswords(page, kNewPassword, kNewPassword);
        const auto *imp = qobject_cast<SetPassControllerImp *>(page);
        // md5("minhkhoa" "MatKhauMoi@1" "5716908" constant)
        const QString firstSlot = QStringLiteral("526a3ce8777bbcf4d4b5c05f64d5009c");
        // request() computes the digest when it is called, so moving the clock is enough to change
        // it. 09:00:00.000 is the first millisecond of slot 5716908, 299999 ms later is its last,
        // and 300000 ms later slot 5716909 begins.
        clock->setNow(kMorning);
        QCOMPARE(imp->request().hash, firstSlot);
        clock->setNow(kMorning.addMSecs(299999));
        QCOMPARE(imp->request().hash, firstSlot);
        clock->setNow(kMorning.addMSecs(300000));
        QCOMPARE(imp->request().hash, QStringLiteral("4a6c151bad74b74c0da13785f43ed8db"));

        // Back to the first slot before sending, so that the digest in the body is the one
        // expected below and the server, on the same clock, accepts it.
        clock->setNow(kMorning);
        page->updatePressed();
        QTRY_COMPARE(server.requestsTo(kChange).size(), 1);
        // Compares the raw body rather than the parsed object, so the order of the keys is checked
        // as well as their values.
        QCOMPARE(server.requestsTo(kChange).first().body,
            J("{'username':'minhkhoa','newPassword':'MatKhauMoi@1','confirmPassword':'MatKhauMoi@1',"
              "'otp':'246810','hash':'526a3ce8777bbcf4d4b5c05f64d5009c'}"));
        // The login that follows ends on the store choice (the owner has two stores).
        QTRY_COMPARE(SessionFixture::route(), RouteLogin::selectCompanyRoute);
    }

    void resetThenLoginKeepsTheNewCredentials()
    {
        // The remembered login is the old one, in a store whose writes land late.
        auto slow = std::make_shared<SlowSecureStore>();
        // The test keeps its own shared pointer so that it can look into the store while
        // SecureStorage uses it.
        SecureStorage::instance().setStore(slow);
        // Both old values differ from what the reset will use: minhkhoa against the e-mail
        // address, GioBien@2024 against MatKhauMoi@1. An entry left unwritten is therefore
        // recognisable.
        finish(SecureStorage::instance().saveData(SessionKeys::loginUserName, QStringLiteral("minhkhoa")));
        finish(SecureStorage::instance().saveData(SessionKeys::loginPassword, QStringLiteral("GioBien@2024")));

        auto *page = reachNewPassword(QStringLiteral("minhkhoa@giobien.vn"));
        QVERIFY(page);
        setPasswords(page, kNewPassword, kNewPassword);
        page->updatePressed();
        // The owner has two stores: the login after the reset opens the store choice.
        QTRY_COMPARE(SessionFixture::route(), RouteLogin::selectCompanyRoute);
        QCOMPARE(AccountFixture::snacks().last().text, QStringLiteral("Đổi mật khẩu thành công"));
        const auto login = server.requestsTo(kAuthenticate);
        QCOMPARE(login.size(), 1);
        QCOMPARE(login.first().jsonObject().value("username").toString(), QStringLiteral("minhkhoa@giobien.vn"));
        QCOMPARE(login.first().jsonObject().value("password").toString(), kNewPassword);
        // What is stored is what was sent, before the store choice reads it.
        QTRY_COMPARE(slow->entries().value(SessionKeys::loginPassword), kNewPassword);
        QCOMPARE(slow->entries().value(SessionKeys::loginUserName), QStringLiteral("minhkhoa@giobien.vn"));
        QVERIFY(Registry::instance().isRegistered<LoginCtrlImp>());

        auto *choice = AccountFixture::top<SelectCompanyCtrl>();
        choice->selectCompany(101);
        choice->continuePressed();
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QCOMPARE(server.requestsTo(kAuthenticate).last().jsonObject().value("password").toString(), kNewPassword);

        // A restart's silent re-login sends the new password and enters.
        fx->openStore();
        // Dropping the state in memory leaves the re-login with only what was stored. Clearing the
        // requests then makes first() below the re-login's own request.
        AppInfor::instance().reset();
        Router::instance().offAllNamed(QStringLiteral("/splash_app"));
        server.clearRequests();
        auto relogin = std::make_shared<LoginCtrlImp>();
        finish(relogin->funcQuickLoginPos());
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QCOMPARE(server.requestsTo(kAuthenticate).first().jsonObject().value("password").toString(), kNewPassword);
    }

    void newDefaultPasswordForcesTheChange()
    {
        auto *page = reachNewPassword(QStringLiteral("0987654321"));
        QVERIFY(page);
        // At 8 characters the default password passes the page's checks, so the change is accepted
        // and the login after it has to notice. The route it ends on, /changePassword, is not the
        // reset's own /change_password.
        setPasswords(page, QStringLiteral("Kant@907"), QStringLiteral("Kant@907"));
        page->updatePressed();
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/changePassword"));
        QCOMPARE(SessionFixture::routeArgument(), QVariant(true));
    }

    void refusedNewPasswordStays()
    {
        auto *page = reachNewPassword(QStringLiteral("minhkhoa"));
        QVERIFY(page);
        setPasswords(page, kNewPassword, kNewPassword);
        // Sent in a slot the back-end no longer accepts.
        server.setTimeSource([] { return kMorning.addSecs(3600); });
        page->updatePressed();
        QTRY_COMPARE(AccountFixture::lastSnack(), QStringLiteral("Yêu cầu không hợp lệ hoặc đã hết hạn"));
        QCOMPARE(AccountFixture::snacks().last().success, QVariant(false));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/change_password"));
        QCOMPARE(page->newPassword(), kNewPassword);
        QVERIFY(server.requestsTo(kAuthenticate).isEmpty());
        // Neither the login nor the storing of credentials may start before the change has been
        // accepted.
        QVERIFY(fx->secure->entries().isEmpty());
    }

    void noAnswerClearsTheLoadingOnly()
    {
        auto *page = reachNewPassword(QStringLiteral("minhkhoa"));
        QVERIFY(page);
        setPasswords(page, kNewPassword, kNewPassword);
        // always() keeps the fault in place for repeated calls, so a second attempt would be
        // dropped as well.
        server.addScript(Script::on("POST", kChange).fault(backend::Fault::DropConnection).always());
        // Counted here because the earlier pages have already shown notices; only a new one would
        // be wrong.
        const auto before = AccountFixture::snacks().size();
        page->updatePressed();
        QVERIFY(page->isLoading());
        QTRY_VERIFY(!page->isLoading());
        QCOMPARE(AccountFixture::snacks().size(), before);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/change_password"));
    }
};

QTEST_MAIN(TestPasswordReset)
#include "tst_passwordreset.moc"
