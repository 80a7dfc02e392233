// The password change: the input rules, the reason table, the request, the change against the
// stand-in with the re-login that follows, the forced mode's way out, and the request log.

#include "controller/changepasswordctrimp.h"
#include "model/changepasswordrequest.h"
#include "platform/record/recordio.h"
#include "routepagesetting.h"

#include "interceptor/qorvdiologinterceptor.h"
#include "utils/logpoolmanager.h"

#include <QTest>

#include "demologin.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kChange = QStringLiteral("/api/client/user/change-password");
const QString kAuthenticate = QStringLiteral("/api/client/common/authenticate");
const QString kCashier = QStringLiteral("thungan.giobien");
const QString kDefault = QStringLiteral("Kant@907");
} // namespace

// Most tests put a controller into the registry by hand through open(), fill its three inputs and
// await confirm(), then look at the back-end's log, secure storage, the route and the snack bars.
// init() signs in first and afterwards empties the logs, so what a test finds there is its own
// doing. The static rules and the reason table are tested without a controller.
class TestChangePassword : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    // The interceptor installed in initTestCase() is given this pool's address, so one pool serves
    // the whole run and init() empties it.
    LogPoolManager pool;

    /// A page's controller as its route makes it: registered, started.
    ChangePasswordCtrImp *open(bool fromLogin)
    {
        // Stored under the interface type, the key that cleanup() removes. The downcast holds
        // because the object was created as ChangePasswordCtrImp in the same expression.
        return static_cast<ChangePasswordCtrImp *>(
            Registry::instance().put<ChangePasswordCtr>(makeShared<ChangePasswordCtrImp>(fromLogin)));
    }
    // Sets the inputs without sending anything, so a test can still change the form, such as the
    // sign-out choice, before confirm().
    static void fill(ChangePasswordCtr *c, const QString &current, const QString &fresh, const QString &confirm)
    {
        c->setCurrentPassword(current);
        c->setNewPassword(fresh);
        c->setConfirmPassword(confirm);
    }
    // A missing entry reads as an empty string, so a comparison with a real password fails in that
    // case.
    QString storedPassword()
    {
        return finish(SecureStorage::instance().readData(SessionKeys::loginPassword)).value_or(QString());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Needed by reasonTable(), which compares translated texts; the snack bar checks compare
        // translation keys or raw reasons.
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        // The address is asked for after start(), once the server is listening.
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
        // The request log of the run, as start-up installs it.
        BaseRequest::addInterceptor(std::make_shared<QORVDioLogInterceptor>(&pool));
    }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        // This login also leaves kDefault in secure storage, the value
        // refusedChangeStoresNothing() expects to find unchanged.
        QVERIFY(loginAs(kCashier, kDefault, 101));
        // Leaves the change page as the whole stack, so a later route comparison shows whether the
        // controller navigated.
        Router::instance().offAllNamed(QStringLiteral("/changePassword"), true);
        // Removes the login just made from the log; otherwise the tests that count authenticate
        // requests would find one too many.
        server.clearRequests();
        UiBus::instance().reset();
        pool.clear();
    }
    void cleanup()
    {
        // The controller goes before the fixture whose session it works on.
        Registry::instance().remove<ChangePasswordCtr>();
        fx.reset();
    }

    // The accepted length runs from 6 to 50 characters inclusive, and the rows sit on both sides
    // of each limit.
    void passwordRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        const QString bad = QStringLiteral("login_errorPassword");
        QTest::newRow("empty") << QString() << bad;
        QTest::newRow("five characters") << QStringLiteral("Ab@12") << bad;
        // Long enough by count, but blank text is refused all the same.
        QTest::newRow("six spaces") << QStringLiteral("      ") << bad;
        QTest::newRow("six characters") << QStringLiteral("Ab@123") << QString();
        QTest::newRow("fifty characters") << QString(50, QLatin1Char('a')) << QString();
        QTest::newRow("fifty-one characters") << QString(51, QLatin1Char('a')) << bad;
    }
    void passwordRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QCOMPARE(ChangePasswordCtr::validatePassword(text), error);
    }

    void confirmationRule_data()
    {
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("error");
        QTest::newRow("same") << QStringLiteral("MoiMoi@1") << QString();
        // The comparison is exact, so "moimoi@1" does not confirm "MoiMoi@1".
        QTest::newRow("letter case differs")
            << QStringLiteral("moimoi@1") << QStringLiteral("changePassword_errorPasswordConfirmIsNotCorrect");
        // Three characters that also differ from the new password: the length rule is checked
        // first and its message wins.
        QTest::newRow("too short first") << QStringLiteral("Moi") << QStringLiteral("login_errorPassword");
    }
    void confirmationRule()
    {
        QFETCH(QString, confirm);
        QFETCH(QString, error);
        QCOMPARE(ChangePasswordCtr::validateConfirm(confirm, QStringLiteral("MoiMoi@1")), error);
    }

    // Columns are the reason the back-end sends, the translation key chosen for it and the text
    // that key yields. A reason without a mapping stays as it is through both steps.
    void reasonTable_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("duplicate") << "changePassword_PASSWORD_DUPLICATE_CODE"
                                   << "changePassword_reasonDuplicate"
                                   << "Mật khẩu mới không trùng mật khẩu cũ";
        QTest::newRow("exception") << "changePassword_EXCEPTION_ERROR"
                                   << "changePassword_reasonException"
                                   << "Lỗi hệ thống";
        QTest::newRow("success") << "changePassword_SUCCESS"
                                 << "changePassword_success"
                                 << "Thay đổi mật khẩu thành công!";
        QTest::newRow("other reason as it came") << "Mật khẩu hiện tại không chính xác"
                                                 << "Mật khẩu hiện tại không chính xác"
                                                 << "Mật khẩu hiện tại không chính xác";
        // Lookup is case-sensitive, so one lower-case letter turns a known reason into plain text.
        QTest::newRow("lower case is not mapped") << "changepassword_SUCCESS"
                                                  << "changepassword_SUCCESS"
                                                  << "changepassword_SUCCESS";
    }
    void reasonTable()
    {
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        QCOMPARE(ChangePasswordCtrImp::reasonText(reason), shown);
        // A text that is no translation key comes back unchanged, which lets ready-made sentences
        // from the back-end pass through the same call.
        QCOMPARE(tr_(shown), text);
    }

    void requestBody()
    {
        const ChangePasswordRequest r{QStringLiteral("cu"), QStringLiteral("moi"), QStringLiteral("moi"), true};
        // Compared as text, so the key names and their order are fixed as well as the values. The
        // form's current password travels as oldPassword.
        QCOMPARE(rec::toJsonText(r),
            J("{'oldPassword':'cu','newPassword':'moi','confirmPassword':'moi','isLogoutAll':true}"));
    }

    // GIVEN the forced change after a login with the default password, WHEN valid inputs are
    // confirmed, THEN the change goes out as typed, the new password is remembered, the login is
    // repeated with it and the main frame opens, with the success message.
    void changeLogsInAgainAndEnters()
    {
        auto *c = open(true);
        QVERIFY(c->changePasswordFromLogin());
        QCOMPARE(c->accountName(), kCashier);
        fill(c, kDefault, QStringLiteral("CaPhe@2024"), QStringLiteral("CaPhe@2024"));
        c->setLogoutAll(true);
        finish(c->confirm());

        const auto sent = server.requestsTo(kChange);
        QCOMPARE(sent.size(), 1);
        // The default password goes out as the old one, and the sign-out choice made above is sent
        // as true.
        QCOMPARE(sent.first().body,
            J("{'oldPassword':'Kant@907','newPassword':'CaPhe@2024',"
              "'confirmPassword':'CaPhe@2024','isLogoutAll':true}"));
        QCOMPARE(server.store().user(kCashier)->password, QStringLiteral("CaPhe@2024"));
        QCOMPARE(storedPassword(), QStringLiteral("CaPhe@2024"));
        const auto logins = server.requestsTo(kAuthenticate);
        // The login of init() was cleared from the log, so this one is the login repeated after
        // the change.
        QCOMPARE(logins.size(), 1);
        QCOMPARE(logins.first().jsonObject().value("password").toString(), QStringLiteral("CaPhe@2024"));
        // The store id travels as the string "101" here, not as a number.
        QCOMPARE(logins.first().jsonObject().value("companyId"), QJsonValue(QStringLiteral("101")));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        const auto bars = snackBars();
        // A single message: the repeated login succeeds without reporting anything itself.
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars.first().first, QStringLiteral("changePassword_success"));
        QCOMPARE(bars.first().second, QVariant(true));
        QVERIFY(!c->isLoadingOverlay());
        QVERIFY(!c->isLoading());
        QCOMPARE(c->newPassword(), QString()); // the form was cleared
    }

    void signOutOthersIsFalseUntouched()
    {
        auto *c = open(false);
        fill(c, kDefault, QStringLiteral("CaPhe@2024"), QStringLiteral("CaPhe@2024"));
        finish(c->confirm());
        // Compared with the JSON value false, so leaving the key out of the body would fail too.
        QCOMPARE(server.requestsTo(kChange).first().jsonObject().value("isLogoutAll"), QJsonValue(false));
    }

    // The last three columns are the errors expected under the current, new and confirmation
    // inputs, in that order.
    void invalidInputsSendNothing_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("currentError");
        QTest::addColumn<QString>("freshError");
        QTest::addColumn<QString>("confirmError");
        const QString rule = QStringLiteral("login_errorPassword");
        const QString mismatch = QStringLiteral("changePassword_errorPasswordConfirmIsNotCorrect");
        QTest::newRow("all empty") << ""
                                   << ""
                                   << "" << rule << rule << rule;
        // "Moi@1" has five characters. The confirmation equals it and still gets the length error,
        // since length is checked before equality.
        QTest::newRow("short new") << kDefault << "Moi@1"
                                   << "Moi@1"
                                   << "" << rule << rule;
        // Both texts are valid by length and differ in the last digit, so the mismatch is the sole
        // error.
        QTest::newRow("confirmation differs") << kDefault << "CaPhe@2024"
                                              << "CaPhe@2025"
                                              << ""
                                              << "" << mismatch;
    }
    void invalidInputsSendNothing()
    {
        QFETCH(QString, current);
        QFETCH(QString, fresh);
        QFETCH(QString, confirm);
        auto *c = open(false);
        QCOMPARE(c->currentPasswordError(), QString()); // nothing shown before an edit or a confirm
        // Only the new password is typed; the others come from the confirm's own check.
        c->setNewPassword(fresh);
        // Editing one input validates that input alone and leaves the untouched ones without an
        // error.
        QCOMPARE(c->currentPasswordError(), QString());
        c->setCurrentPassword(current);
        c->setConfirmPassword(confirm);
        // confirm() validates all three inputs again before sending, so one invalid input is
        // enough to stop the request.
        finish(c->confirm());
        QFETCH(QString, currentError);
        QFETCH(QString, freshError);
        QFETCH(QString, confirmError);
        QCOMPARE(c->currentPasswordError(), currentError);
        QCOMPARE(c->newPasswordError(), freshError);
        QCOMPARE(c->confirmPasswordError(), confirmError);
        QVERIFY(server.requestsTo(kChange).isEmpty());
        QVERIFY(!c->isLoadingOverlay());
    }

    void refusedChangeStoresNothing()
    {
        auto *c = open(false);
        // The form accepts a new password equal to the current one; it is the back-end that
        // refuses it, with the duplicate reason.
        fill(c, kDefault, kDefault, kDefault);
        finish(c->confirm());
        QCOMPARE(snackBars().size(), 1);
        QCOMPARE(snackBars().first().first, QStringLiteral("changePassword_reasonDuplicate"));
        QCOMPARE(snackBars().first().second, QVariant(false));
        QCOMPARE(storedPassword(), kDefault);
        // The login is repeated only after an accepted change, so a refusal leaves the running
        // session as it was.
        QVERIFY(server.requestsTo(kAuthenticate).isEmpty());
        QCOMPARE(SessionFixture::route(), QStringLiteral("/changePassword"));
        QCOMPARE(c->newPassword(), kDefault); // the inputs keep their texts
        QVERIFY(!c->isLoadingOverlay());
    }

    void otherReasonShownAsItCame()
    {
        auto *c = open(false);
        // The wrong current password is long enough to pass the form, so the request goes out and
        // the back-end gives the reason.
        fill(c, QStringLiteral("SaiMatKhau1"), QStringLiteral("CaPhe@2024"), QStringLiteral("CaPhe@2024"));
        finish(c->confirm());
        QCOMPARE(snackBars().first().first, QStringLiteral("Mật khẩu hiện tại không chính xác"));
    }

    // GIVEN a change the back-end accepts, WHEN the login that follows is refused, THEN the new
    // password is kept, the login's reason shows in red and then the change's message in green,
    // and the page stays.
    void refusedLoginAfterChange()
    {
        // Added after the login of init(), so this refusal meets the repeated login.
        server.addScript(
            Script::on("POST", kAuthenticate).json(J("{'message':[],'reason':'Tài khoản đã bị khoá','status':false}")));
        auto *c = open(true);
        fill(c, kDefault, QStringLiteral("CaPhe@2024"), QStringLiteral("CaPhe@2024"));
        finish(c->confirm());
        // The back-end has already switched to the new password, so keeping the old one here would
        // leave storage with a password that no longer works.
        QCOMPARE(storedPassword(), QStringLiteral("CaPhe@2024"));
        const auto bars = snackBars();
        QCOMPARE(bars.size(), 2);
        // The order counts: the login's refusal comes first, and the message of the change, which
        // did succeed, follows it.
        QCOMPARE(bars.at(0).first, QStringLiteral("Tài khoản đã bị khoá"));
        QCOMPARE(bars.at(0).second, QVariant(false));
        QCOMPARE(bars.at(1).first, QStringLiteral("changePassword_success"));
        QCOMPARE(bars.at(1).second, QVariant(true));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/changePassword"));
        QVERIFY(!c->isLoading());
        QVERIFY(!c->isLoadingOverlay());
    }

    void answerWithoutReasonStillSaysSomething()
    {
        // Neither a reason nor a message is given, so the controller has to fall back on a general
        // error key.
        server.addScript(Script::on("POST", kChange).json(J("{'status':false}")));
        auto *c = open(false);
        fill(c, kDefault, QStringLiteral("CaPhe@2024"), QStringLiteral("CaPhe@2024"));
        finish(c->confirm());
        QCOMPARE(snackBars().size(), 1);
        QCOMPARE(snackBars().first().first, QStringLiteral("error_errorSystem1"));
    }

    void noJsonAnswerEndsQuietly()
    {
        // The answer is an HTML page instead of JSON, so the controller cannot tell whether the
        // change was accepted. It drops the loading overlay, shows no snack bar and keeps the
        // stored password.
        server.addScript(Script::on("POST", kChange).fault(backend::Fault::HtmlErrorPage));
        auto *c = open(false);
        fill(c, kDefault, QStringLiteral("CaPhe@2024"), QStringLiteral("CaPhe@2024"));
        finish(c->confirm());
        QVERIFY(!c->isLoadingOverlay());
        QVERIFY(snackBars().isEmpty());
        QCOMPARE(storedPassword(), kDefault);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/changePassword"));
    }

    // GIVEN the forced change, WHEN its cancel button is pressed, THEN nothing is sent, the main
    // frame does not open, the session ends on the login page, so a restart cannot enter either.
    void forcedCancelEndsOnTheLoginPage()
    {
        auto *c = open(true);
        finish(c->skip());
        QCOMPARE(SessionFixture::route(), QStringLiteral("/login"));
        // Ending the session is a local step: no request is sent, not even a sign-out.
        QVERIFY(server.requests().isEmpty());
        // The token is emptied as well as the route changed, because a token left behind could
        // open the session again at the next start.
        QCOMPARE(AppBox::token(), QString());
        QVERIFY(!Router::instance().stackNames().contains(QStringLiteral("/page_builder")));
    }

    void cancelOutsideTheForcedModeDoesNothing()
    {
        auto *c = open(false);
        // Outside the forced mode skip() must leave both the route and the token alone, or
        // cancelling would sign the user out.
        finish(c->skip());
        QCOMPARE(SessionFixture::route(), QStringLiteral("/changePassword"));
        QVERIFY(!AppBox::token().isEmpty());
    }

    void routeArgumentMakesTheForcedMode()
    {
        // Replaces the fixture's placeholder routes with the real pages, so the controller comes
        // from the route itself and not from open().
        Router::instance().addRoutes(RoutePageSetting::route());
        Router::instance().offAllNamed(QStringLiteral("/changePassword"), true);
        // The cast gives null if the page on top has another controller, hence the check that
        // follows.
        auto *forced = qobject_cast<ChangePasswordCtr *>(Router::instance().top()->controller());
        QVERIFY(forced);
        QVERIFY(forced->changePasswordFromLogin());
        // Without an argument the route falls back to the ordinary mode.
        Router::instance().offAllNamed(QStringLiteral("/changePassword"));
        auto *plain = qobject_cast<ChangePasswordCtr *>(Router::instance().top()->controller());
        QVERIFY(plain);
        QVERIFY(!plain->changePasswordFromLogin());
    }

    // The three passwords reach the back-end and never the request log.
    void requestLogMasksThePasswords()
    {
        auto *c = open(false);
        fill(c, kDefault, QStringLiteral("CaPhe@2024"), QStringLiteral("CaPhe@2024"));
        finish(c->confirm());
        // The real value must reach the back-end: masking applies to the log's copy and must not
        // alter the request body.
        QCOMPARE(server.requestsTo(kChange).first().jsonObject().value("newPassword").toString(),
            QStringLiteral("CaPhe@2024"));
        // Guards against an empty pass: without an entry for the change request, the loop would
        // compare nothing.
        bool found = false;
        for (const QString &key : pool.keys()) {
            const ReqOptions &r = pool.entry(key)->reqOptions;
            // Logged URLs carry the base address in front of the path, so the end is compared.
            if (!r.url.endsWith(kChange))
                continue;
            found = true;
            const QVariantMap body = r.data.toMap();
            QCOMPARE(body.value("oldPassword").toString(), QStringLiteral("***"));
            QCOMPARE(body.value("newPassword").toString(), QStringLiteral("***"));
            QCOMPARE(body.value("confirmPassword").toString(), QStringLiteral("***"));
            // The flag is no secret and stays readable, so masking works per field and does not
            // blank the body.
            QCOMPARE(body.value("isLogoutAll").toBool(), false);
        }
        QVERIFY(found);
        // Goes through all the entries, the repeated login included, and searches request and
        // answer for either password under whatever key it might appear.
        for (const QString &key : pool.keys()) {
            const auto entry = pool.entry(key);
            // An exchange without an answer has no resOptions, and an empty value stands in for
            // its data.
            const QByteArray all = QJsonDocument::fromVariant(entry->reqOptions.data).toJson()
                + QJsonDocument::fromVariant(entry->resOptions ? entry->resOptions->data : QVariant()).toJson();
            // The failure message is the URL alone, so a failing run does not print the password
            // it found.
            QVERIFY2(!all.contains("CaPhe@2024") && !all.contains("Kant@907"), qPrintable(entry->reqOptions.url));
        }
    }
};

// Runs on QCoreApplication, since these tests create no windows.
QTEST_GUILESS_MAIN(TestChangePassword)
#include "tst_changepassword.moc"
