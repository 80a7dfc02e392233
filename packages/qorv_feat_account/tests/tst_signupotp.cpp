// The sign-up form and the one-time code page against the stand-in: the form's checks and code
// request, the countdown, the resend limit and its 30-minute window on a fake clock, the sixth
// digit that sends the check, the account creation with its digest, and the success page.
#include "accounttesthelpers.h"

#include "login/loginctrl.h"
#include "otp/controller/otpcontrollerimp.h"
#include "otp/pincodestate.h"
#include "signup/controller/registerctrlimp.h"

#include "accountseed.h"
#include "assets.h"
#include "testjson.h"

#include <QSignalSpy>
#include <QTimeZone>

using namespace qorv;
using namespace qorv::test;
using backend::Script;
using State = OtpController::ResendState;

namespace {
const QString kSend = QStringLiteral("/api/client/common/register/otp/send");
const QString kCheck = QStringLiteral("/api/client/common/register/otp/check");
// A prefix of the two paths above. The sixth-digit test compares requestsTo(kRegister) with
// exactly one request after two code checks, so requestsTo has to match the whole path.
const QString kRegister = QStringLiteral("/api/client/common/register");
const QString kPhone = QStringLiteral("0911222333");
} // namespace

class TestSignUpOtp : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Held by pointer, as is the clock, so that cleanup can end them in a fixed order: the fixture
    // first, the clock last.
    std::unique_ptr<AccountFixture> fx;
    std::unique_ptr<FakeClock> clock;

    /// "/login" with "/register" pushed on it, as the login page's link does.
    RegisterCtrl *openRegister()
    {
        // Drops whatever pages were open, so the stack is exactly "/login", "/register" and the
        // later stackNames compares hold.
        Router::instance().offAllNamed(QStringLiteral("/login"));
        Router::instance().push(QStringLiteral("/register"));
        return AccountFixture::top<RegisterCtrl>();
    }

    // Only the tax code and the e-mail vary between tests. The names and the telephone are fixed
    // because the expected request bodies spell them out.
    static void fill(RegisterCtrl *form, const QString &taxCode, const QString &email)
    {
        form->setFullName(QStringLiteral("Lê Thu Hà"));
        form->setStoreName(QStringLiteral("Tiệm bánh Hoa Sữa"));
        form->setTaxCode(taxCode);
        form->setEmail(email);
        form->setPhone(kPhone);
    }

    /// The code page of a sign-up, opened as a sent code opens it.
    OtpController *openOtp(const QString &taxCode = {})
    {
        auto *form = openRegister();
        fill(form, taxCode, {});
        form->registerPressed();
        // QVERIFY cannot be used in a function that returns a value, so a page that did not open
        // within 5 seconds is told by nullptr. Callers check it before any use.
        if (!QTest::qWaitFor([] { return SessionFixture::route() == QLatin1String("/otp"); }, 5000))
            return nullptr;
        return AccountFixture::top<OtpController>();
    }

    /// Moves the fake clock on, a second at a time as the page's timers tick.
    void advanceSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i)
            clock->advance(1000);
    }

    /// A resend, waited for until its answer was shown.
    void resend(OtpController *otp)
    {
        // Taken before the press: the resend is known to be answered when the count is one higher,
        // whatever snacks came earlier.
        const auto before = AccountFixture::snacks().size();
        otp->resendPressed();
        QTRY_COMPARE(AccountFixture::snacks().size(), before + 1);
        // Loading has to be over too, or the caller's next compare or press could fall into a
        // request still running.
        QTRY_VERIFY(!otp->isLoading());
    }

private Q_SLOTS:
    void initTestCase()
    {
        Assets::loadTranslations();
        QVERIFY(server.start());
    }
    void init()
    {
        fx = std::make_unique<AccountFixture>(server);
        // A fixed start in UTC keeps the runs independent of the machine's time and zone. The
        // clock is installed before a test opens its first page, so the page's timers run on it
        // from the start.
        clock = std::make_unique<FakeClock>(QDateTime(QDate(2024, 5, 7), QTime(9, 0), QTimeZone::utc()));
        Clock::setInstance(clock.get());
    }
    void cleanup()
    {
        fx.reset();
        // The closed pages' controllers go now, while the clock their timers run on still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Uninstalled before it is destroyed, so Clock is not left with a pointer to a dead
        // object.
        Clock::setInstance(nullptr);
        clock.reset();
    }

    // The column names have to equal the variable names in formChecks, as QFETCH looks them up by
    // name. The store name has no column: the test never sets it, so both rows expect its error.
    void formChecks_data()
    {
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("taxCode");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QVariantMap>("errors");
        // The telephone is a single space, which has to count as empty. The blank tax code and
        // e-mail have no entry among the errors: both may be left out.
        QTest::newRow("all blank") << ""
                                   << ""
                                   << ""
                                   << " "
                                   << QVariantMap{{"fullName", "Họ và tên không được để trống!"},
                                          {"storeName", "Tên cửa hàng không được để trống!"},
                                          {"phone", "Số điện thoại không được để trống!"}};
        // Five digits fall short of the 10 to 13 allowed, and the e-mail has nothing after its
        // "@". The full name and telephone are valid, so the map must not name them.
        QTest::newRow("short tax code, bad e-mail")
            << "Lê Thu Hà"
            << "01098"
            << "thuha@" << kPhone
            << QVariantMap{{"storeName", "Tên cửa hàng không được để trống!"},
                   {"taxCode", "Mã số thuế gồm 10-13 chữ số"}, {"email", "Email không hợp lệ"}};
    }
    void formChecks()
    {
        QFETCH(QString, fullName);
        QFETCH(QString, taxCode);
        QFETCH(QString, email);
        QFETCH(QString, phone);
        QFETCH(QVariantMap, errors);
        auto *form = openRegister();
        form->setFullName(fullName);
        form->setTaxCode(taxCode);
        form->setEmail(email);
        form->setPhone(phone);
        form->registerPressed();
        // The whole map is compared, so an unexpected error fails the test just as a missing one
        // does.
        QCOMPARE(form->errors(), errors);
        // Lets the event loop run for a moment: a request sent by mistake would otherwise not have
        // reached the server when the list is checked.
        QTest::qWait(20);
        QVERIFY(server.requests().isEmpty());
    }

    void codeRequestOpensTheCodePage()
    {
        auto *form = openRegister();
        fill(form, QStringLiteral("0109876543"), QStringLiteral("thuha@hoasua.vn"));
        form->registerPressed();
        // Read before the event loop runs again, so loading has to start within registerPressed
        // itself.
        QVERIFY(form->isLoading());
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/otp"));
        QCOMPARE(Router::instance().stackNames(), QStringList({"/login", "/register", "/otp"}));
        // The code request carries three of the form's five fields; the full name and store name
        // go out only with the account creation.
        QCOMPARE(server.requestsTo(kSend).first().body,
            J("{'companyTaxCode':'0109876543','email':'thuha@hoasua.vn','phoneNumber':'0911222333'}"));
        auto *otp = AccountFixture::top<OtpController>();
        QCOMPARE(otp->userName(), kPhone);
        QVERIFY(otp->isPhone());
        QVERIFY(otp->isRegister());
        // The first digit and the last six stay, and three stars stand for the digits between: 0
        // 911 222333 becomes 0***222333.
        QCOMPARE(otp->maskedUserName(), QStringLiteral("0***222333"));
        // Back returns to the filled form.
        Router::instance().back();
        // The same controller object, not a new one with equal values: the form stayed alive under
        // the code page.
        QCOMPARE(AccountFixture::top<RegisterCtrl>(), form);
        QCOMPARE(form->storeName(), QStringLiteral("Tiệm bánh Hoa Sữa"));
    }

    void refusedCodeRequestKeepsTheForm()
    {
        auto *form = openRegister();
        fill(form, {}, {});
        form->setPhone(QStringLiteral("0912345678")); // the owner's telephone
        form->registerPressed();
        QTRY_COMPARE(AccountFixture::snacks().size(), 1);
        QCOMPARE(AccountFixture::lastSnack(), QStringLiteral("Số điện thoại đã được đăng ký"));
        QCOMPARE(AccountFixture::snacks().first().success, QVariant(false));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/register"));
        QVERIFY(!form->isLoading());
    }

    // Follows one page through a whole window on the fake clock. A round takes 61 seconds: 60
    // bring the text to 00:00 while the state is still Counting, and one more offers the button.
    void countdownAndResendLimit()
    {
        auto *otp = openOtp();
        QVERIFY(otp);
        // Forgets the request that opened this page, so the count of kSend requests further down
        // covers the resends alone.
        server.clearRequests();
        QCOMPARE(otp->resendState(), State::Counting);
        QCOMPARE(otp->countdown()->text(), QStringLiteral("01:00"));
        otp->resendPressed(); // no button while counting
        QCOMPARE(otp->resendCount(), 0);

        advanceSeconds(60);
        QCOMPARE(otp->countdown()->text(), QStringLiteral("00:00"));
        QCOMPARE(otp->resendState(), State::Counting);
        advanceSeconds(1);
        QCOMPARE(otp->resendState(), State::MayResend);

        // The fake clock stands still while resend waits for its answer, so each pass costs
        // exactly 61 seconds. With the first countdown that makes 5 * 61 = 305 seconds when the
        // loop ends.
        for (int n = 1; n <= 4; ++n) {
            resend(otp);
            QCOMPARE(otp->resendCount(), n);
            QCOMPARE(otp->resendState(), State::Counting);
            QCOMPARE(otp->countdown()->text(), QStringLiteral("01:00"));
            advanceSeconds(61);
        }
        // Four resends within the window: the limit, and no button.
        QCOMPARE(otp->resendState(), State::Limited);
        otp->resendPressed();
        QCOMPARE(otp->resendCount(), 4);
        QCOMPARE(server.requestsTo(kSend).size(), 4);
        const auto last = server.requestsTo(kSend).last();
        // A blank tax code and e-mail are sent as empty strings, not left out of the body.
        QCOMPARE(last.body, J("{'companyTaxCode':'','email':'','phoneNumber':'0911222333'}"));
        QCOMPARE(AccountFixture::lastSnack(), QStringLiteral("Mã xác thực đã được gửi"));
        QCOMPARE(AccountFixture::snacks().last().success, QVariant(true));

        // The window counts from the page's start: it ends at its 1800th second.
        const auto *imp = qobject_cast<OtpControllerImp *>(otp);
        // 1800 - 305 - 1 = 1494 more seconds, which puts the page at second 1799, the last one
        // inside the window.
        advanceSeconds(1800 - 5 * 61 - 1);
        QCOMPARE(imp->tick(), 1799);
        QVERIFY(otp->isWindowRunning());
        QCOMPARE(otp->resendState(), State::Limited);
        advanceSeconds(1);
        QVERIFY(!otp->isWindowRunning());
        QCOMPARE(otp->resendState(), State::MayResend);

        // The next resend starts a new window; the counter goes on from 5.
        resend(otp);
        QCOMPARE(otp->resendCount(), 5);
        QVERIFY(otp->isWindowRunning());
        QCOMPARE(imp->tick(), 0);
        // Five resends in total, yet the button returns after the countdown: only one of them
        // falls in the new window, so the limit cannot rest on the total alone.
        advanceSeconds(61);
        QCOMPARE(otp->resendState(), State::MayResend);
    }

    void fiveDigitsSendNothingTheSixthChecks()
    {
        auto *otp = openOtp(QStringLiteral("0109876543"));
        QVERIFY(otp);
        server.clearRequests();
        // The page's PIN input forwards its digits and its completion.
        PinCodeState pin;
        connect(&pin, &PinCodeState::edited, otp, &OtpController::setOtp);
        // The code is set before the check because verifyPressed takes no argument and relies on
        // what the controller holds.
        connect(&pin, &PinCodeState::completed, otp, [otp](const QString &code) {
            otp->setOtp(code);
            otp->verifyPressed();
        });
        // The way back: when the controller clears its code after a refusal, the boxes follow.
        // Without this link the pin.text() compare below would still find the old digits.
        connect(otp, &OtpController::otpChanged, &pin, [otp, &pin] { pin.setText(otp->otp()); });

        pin.input(0, QStringLiteral("13579"));
        otp->verifyPressed();
        QTest::qWait(20);
        QVERIFY(server.requests().isEmpty());

        // A wrong sixth digit: checked at once, refused, the boxes cleared.
        pin.input(5, QStringLiteral("0"));
        // The test presses nothing here: the digit in box 5 completes 135790, and the completed
        // signal sends the check.
        QTRY_COMPARE(server.requestsTo(kCheck).size(), 1);
        QCOMPARE(server.requestsTo(kCheck).first().body, J("{'username':'0911222333','otp':'135790'}"));
        QTRY_COMPARE(AccountFixture::lastSnack(), QStringLiteral("Mã xác thực không chính xác"));
        QCOMPARE(AccountFixture::snacks().last().success, QVariant(false));
        QCOMPARE(otp->otp(), QString());
        QCOMPARE(pin.text(), QString());

        // The right one creates the account, signed by its digest, and shows the success page.
        pin.input(0, backend::AccountSeed::demo().otpCode);
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/success"));
        // The success page took the place of "/otp", while the form stays below it.
        QCOMPARE(Router::instance().stackNames(), QStringList({"/login", "/register", "/success"}));
        const auto created = server.requestsTo(kRegister);
        // One creation for two checks: the refused code must not have led to an account.
        QCOMPARE(created.size(), 1);
        // md5("0109876543" "0911222333" constant)
        QCOMPARE(created.first().body,
            J("{'companyName':'Tiệm bánh Hoa Sữa','companyTaxCode':'0109876543','fullName':'Lê Thu Hà',"
              "'username':'0911222333','email':'','phoneNumber':'0911222333',"
              "'hashCode':'64d02adc59e158f980a9e201f623bcbc'}"));
    }

    void accountWithoutTaxCodeLogsInWithTheDefaultPassword()
    {
        auto *otp = openOtp();
        QVERIFY(otp);
        // Set on the controller directly, with no PIN input connected, so the test has to press
        // verify itself.
        otp->setOtp(backend::AccountSeed::demo().otpCode);
        otp->verifyPressed();
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/success"));
        const QJsonObject sent = server.requestsTo(kRegister).first().jsonObject();
        QCOMPARE(sent.value("companyTaxCode").toString(), QString());
        // Differs from the digest in the test above because the tax code is part of what is
        // hashed.
        QCOMPARE(sent.value("hashCode").toString(), QStringLiteral("e588552e2afb17e1dc390691ef63d148"));

        // The success page's login button, then the login with what was "sent to the telephone".
        Router::instance().offAllNamed(QStringLiteral("/login"));
        auto *login = AccountFixture::top<LoginCtrl>();
        login->setUserName(kPhone);
        login->setPassword(backend::AccountSeed::demo().defaultPassword);
        login->loginPressed();
        // A login with the default password leads to the password change.
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/changePassword"));
        // The store name typed at sign-up comes back as the company's name, so the created account
        // is the one logged in to.
        QCOMPARE(AppInfor::instance().lastCompany()->name, std::optional<QString>(QStringLiteral("Tiệm bánh Hoa Sữa")));
    }

    void refusedAccountStaysOnTheCodePage()
    {
        auto *otp = openOtp();
        QVERIFY(otp);
        // Scripts the account creation only. The code check before it still gets its normal
        // answer, so the refusal comes at the second step.
        server.addScript(Script::on("POST", kRegister).json(J("{'status':false,'reason':'Không tạo được tài khoản'}")));
        otp->setOtp(backend::AccountSeed::demo().otpCode);
        otp->verifyPressed();
        QTRY_COMPARE(AccountFixture::lastSnack(), QStringLiteral("Không tạo được tài khoản"));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/otp"));
        QVERIFY(!otp->isLoading());
    }
};

// The moc file is included below because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same unit.
QTEST_MAIN(TestSignUpOtp)
#include "tst_signupotp.moc"
