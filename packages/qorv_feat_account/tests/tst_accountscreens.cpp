// The account pages in a window, bound to their route's controllers, driven by objectName against
// the stand-in: every page at the phone and the desktop size without a QML warning, the login
// form, the remembered user, the hidden gesture, the store choice, the sign-up form, the code
// page's boxes and resend area, the account page and the new-password page.
#include "accounttesthelpers.h"
#include "routewindow.h"

#include "forgotpassword/controller/setpasscontroller.h"
#include "forgotpassword/model/setpassarg.h"
#include "login/loginctrl.h"
#include "otp/controller/otpcontroller.h"
#include "otp/model/otpargument.h"
#include "selectcompany/controller/selectcompanyctrl.h"
#include "session/login/routelogin.h"
#include "signup/controller/registerctrl.h"

#include "accountseed.h"
#include "assets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QTimeZone>
#include <QtQml/QQmlExtensionPlugin>

// Statically linked QML modules have to be imported by name, or the engine does not find their
// types.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_AccountPlugin)

using namespace qorv;
using namespace qorv::test;

namespace {
// A page shows its phone variant at the first size and its desktop variant at the second;
// everyPageLoads checks both.
const QSize kPhone(390, 844);
const QSize kDesktop(1280, 800);

// A sign-up as the form would pass it on, without tax code and e-mail. isRegister makes the code
// page use the sign-up's address for the check.
OtpArgument signUpArgument()
{
    OtpArgument a;
    a.fullName = QStringLiteral("Lê Thu Hà");
    a.companyName = QStringLiteral("Tiệm bánh Hoa Sữa");
    a.phoneNumber = QStringLiteral("0911222333");
    a.isRegister = true;
    return a;
}
} // namespace

// The tests open a route, wait until an item of its page exists, then click and type by objectName
// and compare items, controller values, the route or the requests the server got. init builds a
// fresh fixture and window for each test. cleanup takes them down in a fixed order and fails the
// test if QML gave a warning.
class TestAccountScreens : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<AccountFixture> fx;
    // One engine serves all the tests. It is declared before win, so a window still held at the
    // end is destroyed before the engine it was built on.
    QQmlEngine engine;
    std::unique_ptr<RouteWindow> win;
    // Null in the tests that run on the real clock.
    std::unique_ptr<FakeClock> clock;

    /// A fake clock for this test; it outlives the pages and controllers whose timers run on it.
    FakeClock &fakeClock()
    {
        // Starts at a fixed UTC moment and moves when a test calls advance(). A test has to
        // install it before it opens a page, so that the page's timers start on it.
        clock = std::make_unique<FakeClock>(QDateTime(QDate(2024, 5, 7), QTime(9, 0), QTimeZone::utc()));
        // The clock is registered by a raw pointer, so it must be unregistered before the object
        // is freed; cleanup keeps that order.
        Clock::setInstance(clock.get());
        return *clock;
    }

    /// Opens `route` over "/login" (or alone for "/login") and shows its page at `size`.
    bool open(const QString &route, QSize size, const QVariant &args = {})
    {
        // Leaves the login page alone on the stack, so a page pushed next has one to go back to.
        Router::instance().offAllNamed(QStringLiteral("/login"));
        if (route != QLatin1String("/login"))
            Router::instance().push(route, args);
        // Shown after the route is in place, so the window opens on the page under test.
        return win->show(size);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Assets::loadTranslations();
        // Lets the engine find the QML modules compiled into the resources.
        engine.addImportPath(QStringLiteral("qrc:/"));
        QVERIFY(server.start());
    }
    void init()
    {
        fx = std::make_unique<AccountFixture>(server);
        win = std::make_unique<RouteWindow>(engine);
    }
    void cleanup()
    {
        // Copied before the window is destroyed and checked last: a failing QVERIFY2 returns from
        // the function and would skip the rest of the teardown.
        const QStringList warnings = win->warnings;
        // The window goes before the fixture, because its pages are bound to controllers of the
        // routes that the fixture's destructor clears.
        win.reset();
        fx.reset();
        // Objects released with deleteLater are destroyed here, while the fake clock that their
        // timers run on still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Clock::setInstance(nullptr);
        clock.reset();
        // Removes the opener that a test may have set, which refers to a local variable of that
        // test.
        EnvSwitcher::setSheetOpener({});
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void everyPageLoads_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("args");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("variant");
        // Two stores, with nullopt to say that the page was not opened from the settings screen.
        const QVariant choice = RouteLogin::arguments(
            {{101, QStringLiteral("Cà phê Gió Biển")}, {102, QStringLiteral("Cửa hàng xăng dầu Bãi Cháy")}},
            std::nullopt);
        // Only the user name is filled, which gives the code page a second case beside the
        // sign-up.
        OtpArgument reset;
        reset.userName = QStringLiteral("minhkhoa@giobien.vn");
        const QVariant setPass = QVariant::fromValue(SetPassArg{QStringLiteral("minhkhoa"), QStringLiteral("246810")});
        // Each entry holds a route, its argument and the objectName expected at the phone and at
        // the desktop size.
        const struct
        {
            const char *route;
            QVariant args;
            const char *phone;
            const char *desktop;
        } pages[] = {
            {"/login", {}, "loginPageM", "loginPageW"},
            {"/select_company", choice, "selectCompanyPageM", "selectCompanyWPage"},
            {"/register", {}, "registerPageM", "registerPageW"},
            {"/otp", QVariant::fromValue(signUpArgument()), "otpPageM", "otpPageW"},
            {"/otp", QVariant::fromValue(reset), "otpPageM", "otpPageW"},
            {"/success", {}, "registerSuccessPageM", "registerSuccessPageW"},
            {"/forgot_password", {}, "forgotPasswordM", "forgotPasswordW"},
            {"/change_password", setPass, "setNewPassWordPageM", "setNewPassWordPageW"},
            // Opened without an argument the pages still show.
            {"/otp", {}, "otpPageM", "otpPageW"},
            {"/select_company", {}, "selectCompanyPageM", "selectCompanyWPage"},
        };
        // The number keeps the row names apart, since "/otp" and "/select_company" occur more than
        // once. The fourth entry gives "4 /otp phone" and "4 /otp desktop"; the ten entries make
        // twenty rows.
        int n = 0;
        for (const auto &p : pages) {
            ++n;
            QTest::addRow("%d %s phone", n, p.route)
                << QString::fromLatin1(p.route) << p.args << kPhone << QString::fromLatin1(p.phone);
            QTest::addRow("%d %s desktop", n, p.route)
                << QString::fromLatin1(p.route) << p.args << kDesktop << QString::fromLatin1(p.desktop);
        }
    }
    void everyPageLoads()
    {
        QFETCH(QString, route);
        QFETCH(QVariant, args);
        QFETCH(QSize, size);
        QFETCH(QString, variant);
        QVERIFY2(open(route, size, args), qPrintable(win->warnings.join(QLatin1Char('\n'))));
        QTRY_VERIFY(win->item(variant));
        // Gives late QML warnings time to arrive, which cleanup then reports as a failure.
        QTest::qWait(30);
    }

    void loginFormSendsWhatWasTyped()
    {
        QVERIFY(open(QStringLiteral("/login"), kPhone));
        QTRY_VERIFY(win->item(QStringLiteral("loginUserName")));
        // The link for changing the user belongs to a remembered user, and none is stored here.
        QVERIFY(!win->item(QStringLiteral("loginChangeUser")));
        // An empty form: the messages show under the fields, nothing is sent.
        QVERIFY(win->click(QStringLiteral("loginButton_button")));
        QTRY_COMPARE(
            win->fieldError(QStringLiteral("loginUserName")), QStringLiteral("Tên đăng nhập không được để trống"));
        // Both fields are checked in the same attempt, so this message needs no wait of its own
        // once the first has appeared.
        QCOMPARE(win->fieldError(QStringLiteral("loginPassword")), QStringLiteral("Mật khẩu phải từ 6 đến 50 ký tự"));
        QVERIFY(server.requests().isEmpty());

        QVERIFY(win->type(QStringLiteral("loginUserName"), QStringLiteral("phucvu.giobien")));
        // The password field refuses spaces.
        QVERIFY(win->type(QStringLiteral("loginPassword"), QStringLiteral("Phuc Vu@2024")));
        auto *ctrl = AccountFixture::top<LoginCtrl>();
        QCOMPARE(ctrl->userName(), QStringLiteral("phucvu.giobien"));
        QCOMPARE(ctrl->password(), QStringLiteral("PhucVu@2024"));
        QTest::keyClick(&win->window(), Qt::Key_Return); // Enter in the password field logs in
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
    }

    void rememberedUserAndChangeOfUser()
    {
        // Stored before the page opens, so that the login page finds a remembered user when it
        // starts. finish() waits for the write.
        finish(SecureStorage::instance().saveData(SessionKeys::loginUserName, QStringLiteral("thungan.giobien")));
        finish(SecureStorage::instance().saveData(SessionKeys::loginPassword, QStringLiteral("Kant@907")));
        QVERIFY(open(QStringLiteral("/login"), kDesktop));
        QTRY_VERIFY(win->item(QStringLiteral("loginSavedUser")));
        QCOMPARE(win->item(QStringLiteral("loginSavedUser"))->property("text").toString(),
            QStringLiteral("thungan.giobien"));
        QVERIFY(!win->item(QStringLiteral("loginUserName")));
        QVERIFY(win->click(QStringLiteral("loginChangeUser")));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        // The dialog is answered through the bus, not by a click in the window. Confirming brings
        // the empty form back in place of the saved name.
        UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), QStringLiteral("confirm"));
        QTRY_VERIFY(win->item(QStringLiteral("loginUserName")));
        QVERIFY(!win->item(QStringLiteral("loginChangeUser")));
        QVERIFY(!win->item(QStringLiteral("loginSavedUser")));
    }

    void sevenQuickTapsOnTheLogo()
    {
        // Installed before the page opens, so the taps are timed by it. Without a call to
        // advance() they all fall on the same instant.
        FakeClock &fake = fakeClock();
        int opened = 0;
        // Only counts the calls; no sheet is shown.
        EnvSwitcher::setSheetOpener([&opened](std::function<void()>) { ++opened; });
        QGuiApplication::clipboard()->setText(QStringLiteral("KVT_OPEN_CFG"));
        QVERIFY(open(QStringLiteral("/login"), kPhone));
        QTRY_VERIFY(win->item(QStringLiteral("loginLogoTaps")));
        for (int i = 0; i < 6; ++i)
            win->click(QStringLiteral("loginLogoTaps"));
        // Six taps are one too few; the seventh below opens the sheet.
        QCOMPARE(opened, 0);
        win->click(QStringLiteral("loginLogoTaps"));
        QCOMPARE(opened, 1);
        // Six, a pause over the window, one more: nothing.
        for (int i = 0; i < 6; ++i)
            win->click(QStringLiteral("loginLogoTaps"));
        // A pause of 2.5 seconds is long enough for the six earlier taps to lapse, so the next one
        // does not complete a group of seven and the count stays at 1.
        fake.advance(2500);
        win->click(QStringLiteral("loginLogoTaps"));
        QCOMPARE(opened, 1);
    }

    void storeChoicePage()
    {
        // The controller logs in again with these stored credentials; without them it would send
        // empty strings.
        finish(SecureStorage::instance().saveData(SessionKeys::loginUserName, QStringLiteral("minhkhoa")));
        finish(SecureStorage::instance().saveData(SessionKeys::loginPassword, QStringLiteral("GioBien@2024")));
        const QVariant args = RouteLogin::arguments(
            {{101, QStringLiteral("Cà phê Gió Biển")}, {102, QStringLiteral("Cửa hàng xăng dầu Bãi Cháy")}},
            std::nullopt);
        QVERIFY(open(RouteLogin::selectCompanyRoute, kPhone, args));
        QTRY_VERIFY(win->item(QStringLiteral("selectCompanyDropdown")));
        // Without the settings flag the page has a back button and no spacer. The next test
        // expects the reverse.
        QVERIFY(win->item(QStringLiteral("buildBackButton")));
        QVERIFY(!win->item(QStringLiteral("selectCompanySpacer")));
        auto *choice = AccountFixture::top<SelectCompanyCtrl>();
        // onInit has already chosen store 101, so picking 102 shows that the user's choice, and
        // not the default, reaches the drop-down and later the session.
        choice->selectCompany(102);
        QCOMPARE(win->item(QStringLiteral("selectCompanyDropdown"))->property("value").toLongLong(), 102);
        QVERIFY(win->click(QStringLiteral("selectCompanyContinue_button")));
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QCOMPARE(AppBox::comId(), std::optional<qint64>(102));
    }

    void storeChoiceFromTheSettingsHasNoBackButton()
    {
        // open() does not fit here, because it would put "/login" under the page and not the
        // application's own screen.
        Router::instance().offAllNamed(QStringLiteral("/page_builder"));
        // The controller looks only at whether the flag has a value, not at which value it has.
        RouteLogin::navToSelectCompanyPage({{101, QStringLiteral("Cà phê Gió Biển")}}, true);
        QVERIFY(win->show(kDesktop));
        QTRY_VERIFY(win->item(QStringLiteral("selectCompanySpacer")));
        QVERIFY(!win->item(QStringLiteral("buildBackButton")));
    }

    void signUpFormOpensTheCodePage()
    {
        QVERIFY(open(QStringLiteral("/register"), kPhone));
        QTRY_VERIFY(win->item(QStringLiteral("registerButton")));
        // The empty form is submitted first. Name and telephone must be filled and get a message,
        // while the tax code may stay empty and gets none.
        QVERIFY(win->click(QStringLiteral("registerButton_button")));
        QTRY_COMPARE(
            win->fieldError(QStringLiteral("registerFullName")), QStringLiteral("Họ và tên không được để trống!"));
        QCOMPARE(
            win->fieldError(QStringLiteral("registerPhone")), QStringLiteral("Số điện thoại không được để trống!"));
        QVERIFY(win->fieldError(QStringLiteral("registerTaxCode")).isEmpty());
        QVERIFY(win->type(QStringLiteral("registerFullName"), QStringLiteral("Lê Thu Hà")));
        QVERIFY(win->type(QStringLiteral("registerStoreName"), QStringLiteral("Tiệm bánh Hoa Sữa")));
        QVERIFY(win->type(QStringLiteral("registerPhone"), QStringLiteral("0911 222-333")));
        auto *form = AccountFixture::top<RegisterCtrl>();
        QCOMPARE(form->phone(), QStringLiteral("0911222333")); // the telephone field keeps digits and "+"
        // The telephone field was typed in last and still has the focus, so Enter submits the form
        // from there.
        QTest::keyClick(&win->window(), Qt::Key_Return);
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/otp"));
    }

    void codePageBoxesAndResendArea()
    {
        // Has to be in place before the page opens, since the countdown starts with the page.
        FakeClock &fake = fakeClock();
        QVERIFY(open(QStringLiteral("/otp"), kPhone, QVariant::fromValue(signUpArgument())));
        QTRY_VERIFY(win->item(QStringLiteral("pinBox0")));
        // The number is masked down to its first digit and its last six: 0911222333 is shown as
        // 0***222333.
        QCOMPARE(win->item(QStringLiteral("otpDestination"))->property("text").toString(),
            QStringLiteral("Tin nhắn được gửi đến số điện thoại: \n0***222333"));
        QCOMPARE(
            win->item(QStringLiteral("otpCountdownText"))->property("text").toString(), QStringLiteral("01:00 giây"));
        QVERIFY(!win->item(QStringLiteral("otpResend")));
        // One second past the full minute of the countdown, so the resend link has taken its
        // place.
        fake.advance(61000);
        QTRY_VERIFY(win->item(QStringLiteral("otpResend")));
        QVERIFY(!win->item(QStringLiteral("otpCountdown")));

        // Digits only, in order; Enter with five shows the message.
        QVERIFY(win->click(QStringLiteral("pinBox0")));
        // The letter is dropped, which leaves 13579, one digit short of a full code.
        win->keys(QStringLiteral("1a3579"));
        QTest::keyClick(&win->window(), Qt::Key_Return);
        QTRY_VERIFY(win->item(QStringLiteral("pinError")));
        QCOMPARE(win->item(QStringLiteral("pinError"))->property("text").toString(),
            QStringLiteral("Mã xác thực không chính xác"));
        // The incomplete code is refused on the page, so no check has reached the server.
        QVERIFY(server.requestsTo(QStringLiteral("/api/client/common/register/otp/check")).isEmpty());
        // The sixth digit sends the check at once; the wrong code empties the boxes.
        QTest::keyClick(&win->window(), Qt::Key_0);
        // The added 0 makes the code 135790. Exactly one request is expected, sent without another
        // Enter.
        QTRY_COMPARE(server.requestsTo(QStringLiteral("/api/client/common/register/otp/check")).size(), 1);
        QTRY_COMPARE(AccountFixture::top<OtpController>()->otp(), QString());
        // The message belongs to the incomplete code; after the server's refusal the emptied boxes
        // show none.
        QVERIFY(!win->item(QStringLiteral("pinError")));
    }

    void accountAndNewPasswordPages()
    {
        QVERIFY(open(QStringLiteral("/forgot_password"), kDesktop));
        QTRY_VERIFY(win->item(QStringLiteral("forgotPasswordAccount")));
        QVERIFY(win->click(QStringLiteral("forgotPasswordContinue_button")));
        QTRY_COMPARE(win->fieldError(QStringLiteral("forgotPasswordAccount")),
            QStringLiteral("Tên đăng nhập không được để trống"));
        QVERIFY(win->type(QStringLiteral("forgotPasswordAccount"), QStringLiteral("minhkhoa")));
        QTest::keyClick(&win->window(), Qt::Key_Return);
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/otp"));

        // The code goes straight to the controller and bypasses the boxes, which have a test of
        // their own.
        AccountFixture::top<OtpController>()->setOtp(backend::AccountSeed::demo().otpCode);
        AccountFixture::top<OtpController>()->verifyPressed();
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/change_password"));
        // The route has changed twice since open(), so the window is shown again before items of
        // the new page are looked up.
        QVERIFY(win->show(kDesktop));
        QTRY_VERIFY(win->item(QStringLiteral("setNewPasswordFirst")));
        QVERIFY(win->type(QStringLiteral("setNewPasswordFirst"), QStringLiteral("MatKhauMoi@1")));
        // Differs from the first only in its last character, so each text passes alone and only
        // the comparison fails. The message therefore stands under the second field, and the first
        // stays without one.
        QVERIFY(win->type(QStringLiteral("setNewPasswordSecond"), QStringLiteral("MatKhauMoi@2")));
        QVERIFY(win->click(QStringLiteral("setNewPasswordUpdate_button")));
        QTRY_COMPARE(win->fieldError(QStringLiteral("setNewPasswordSecond")),
            QStringLiteral("Mật khẩu xác nhận không trùng khớp"));
        QVERIFY(win->fieldError(QStringLiteral("setNewPasswordFirst")).isEmpty());
    }
};

// Creates a GUI application, which the window, the clipboard and the key events need, and runs the
// private slots as tests.
QTEST_MAIN(TestAccountScreens)
#include "tst_accountscreens.moc"
