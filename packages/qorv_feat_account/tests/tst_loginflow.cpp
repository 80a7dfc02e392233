// The login page's controller and the store choice against the stand-in back-end: the answer
// table, the remembered user, the form checks, several stores, the default password, an answer
// that cannot be read, the change of user and the hidden environment gesture.
#include "accounttesthelpers.h"

#include "login/loginctrlimp.h"
#include "selectcompany/controller/selectcompanyctrl.h"
#include "session/login/login.h"
#include "session/login/routelogin.h"

#include "assets.h"
#include "testjson.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
// The login and the store choice both post to this path; they differ in the companyId they send.
const QString kAuthenticate = QStringLiteral("/api/client/common/authenticate");
const QString kNoConnection = QStringLiteral("Bạn đang không kết nối đến hệ thống Tillora");
} // namespace

// Each test drives a page through its controller and then looks at the router's stack, the
// snackbars and dialogs on the bus, the secure storage, or the requests the server received. A
// scripted answer must be added before the login is pressed; without one the back-end answers from
// its own accounts. Requests are answered on the event loop, so results are awaited with the QTRY_
// macros, and a check that nothing happened mostly waits a few milliseconds first. The server runs
// for the whole class, while the fixture is made anew for each row.
class TestLoginFlow : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<AccountFixture> fx;

    /// Opens "/login" as the splash does and waits for its start to read the stored credentials.
    LoginCtrl *openLogin()
    {
        Router::instance().offAllNamed(QStringLiteral("/login"));
        auto *ctrl = AccountFixture::top<LoginCtrl>();
        // One pass of the event loop lets the start read the storage. Tests that need the
        // remembered user still wait for hasSavedUser(), as the read may take more than one pass.
        if (ctrl)
            QCoreApplication::processEvents();
        return ctrl;
    }

    // Call it before openLogin(), because the page reads the two keys when it starts. The store
    // choice needs them too, which lets its tests begin without a login.
    void storeCredentials(const QString &user, const QString &password)
    {
        finish(SecureStorage::instance().saveData(SessionKeys::loginUserName, user));
        finish(SecureStorage::instance().saveData(SessionKeys::loginPassword, password));
    }

    // The form checks have run when this returns, so field errors can be compared at once; the
    // request and the navigation come later and have to be awaited.
    static void loginWith(LoginCtrl *ctrl, const QString &user, const QString &password)
    {
        ctrl->setUserName(user);
        ctrl->setPassword(password);
        ctrl->loginPressed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        Assets::loadTranslations();
        QVERIFY(server.start());
    }
    // QtTest calls this before each data row. The tests rely on the new fixture for an empty
    // storage, no snackbars and no recorded requests at their start.
    void init() { fx = std::make_unique<AccountFixture>(server); }
    void cleanup() { fx.reset(); }

    // A code in the message list decides what is shown; the reason, here "Từ chối", is not used
    // when there is one. An unlisted code falls back to login_userNotActive. The codes are matched
    // against the table's texts, so the last row, which sends the name of a key, also ends in the
    // fallback.
    void refusalTable_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");
        const char *refused = "{'status':false,'reason':'Từ chối','message':[{'code':'%1','message':'m'}]}";
        const auto row = [refused](const char *code) { return J(refused).replace("%1", code); };
        QTest::newRow("wrong password") << row("PASSWORD_INVALID") << "login_loginPasswordNotCorrect";
        QTest::newRow("inactive") << row("ACCOUNT_NOT_ACTIVE") << "login_userNotActive";
        QTest::newRow("unknown user") << row("USER_NOT_FOUND") << "login_userNotFound";
        QTest::newRow("no store") << row("COMPANY_NOT_FOUND") << "login_companyNotFound";
        QTest::newRow("any other code") << row("LOCKED_FOR_A_WHILE") << "login_userNotActive";
        QTest::newRow("a key's name, not its text") << row("login_PASSWORD_INVALID") << "login_userNotActive";
    }
    // Waits for exactly one snackbar, then checks that the refusal left no trace: loading ended,
    // no credentials stored, still on the login page.
    void refusalTable()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        server.addScript(Script::on("POST", kAuthenticate).json(answer));
        auto *ctrl = openLogin();
        QVERIFY(ctrl);
        loginWith(ctrl, QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"));
        QTRY_COMPARE(AccountFixture::snacks().size(), 1);
        QCOMPARE(AccountFixture::lastSnack(), shown);
        QCOMPARE(AccountFixture::snacks().first().success, QVariant(false));
        QVERIFY(!ctrl->isLoading());
        QVERIFY(fx->secure->entries().isEmpty()); // nothing kept of a refused login
        QCOMPARE(SessionFixture::route(), QStringLiteral("/login"));
    }

    // These rows use the back-end's own accounts instead of scripts. The wrong password differs
    // from the one minhkhoa logs in with only in the case of two letters, so passwords are
    // compared with their case.
    void refusalsOfTheBackEnd_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("shown");
        QTest::newRow("wrong password") << "minhkhoa"
                                        << "giobien@2024"
                                        << "login_loginPasswordNotCorrect";
        QTest::newRow("unknown user") << "khongco"
                                      << "MatKhau@1"
                                      << "login_userNotFound";
        QTest::newRow("inactive account") << "nghiviec.giobien"
                                          << "NghiViec@2024"
                                          << "login_userNotActive";
    }
    void refusalsOfTheBackEnd()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, shown);
        server.setLoginRefusal(backend::LoginRefusal::Envelope);
        auto *ctrl = openLogin();
        loginWith(ctrl, user, password);
        QTRY_COMPARE(AccountFixture::lastSnack(), shown);
    }

    // With no message code, the reason itself is shown, and the snackbar's success flag repeats
    // the answer's status. The second row, status true but without data, takes the same path and
    // is therefore flagged as a success.
    void refusalWithoutMessages_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QVariant>("success");
        QTest::newRow("status false") << J("{'status':false,'reason':'Hệ thống đang bảo trì','message':[]}")
                                      << QVariant(false);
        QTest::newRow("status true without data")
            << J("{'status':true,'reason':'Hệ thống đang bảo trì'}") << QVariant(true);
    }
    void refusalWithoutMessages()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QVariant, success);
        server.addScript(Script::on("POST", kAuthenticate).json(answer));
        auto *ctrl = openLogin();
        loginWith(ctrl, QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"));
        QTRY_COMPARE(AccountFixture::snacks().size(), 1);
        QCOMPARE(AccountFixture::lastSnack(), QStringLiteral("Hệ thống đang bảo trì"));
        QCOMPARE(AccountFixture::snacks().first().success, success);
    }

    // Three blanks count as an empty user name. The passwords lie just outside the allowed 6 to 50
    // characters: "Gio@1" has 5, the other row 51. The fields are checked independently, so an
    // empty form shows both errors at once.
    void formChecks_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("userError");
        QTest::addColumn<QString>("passwordError");
        QTest::newRow("blank user name") << "   "
                                         << "GioBien@2024"
                                         << "login_errorUserName"
                                         << "";
        QTest::newRow("5 characters") << "minhkhoa"
                                      << "Gio@1"
                                      << ""
                                      << "login_errorPassword";
        QTest::newRow("51 characters") << "minhkhoa" << QString(51, QLatin1Char('a')) << ""
                                       << "login_errorPassword";
        QTest::newRow("both") << ""
                              << ""
                              << "login_errorUserName"
                              << "login_errorPassword";
    }
    void formChecks()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, userError);
        QFETCH(QString, passwordError);
        auto *ctrl = openLogin();
        loginWith(ctrl, user, password);
        QCOMPARE(ctrl->userNameError(), userError);
        QCOMPARE(ctrl->passwordError(), passwordError);
        QTest::qWait(20);
        QVERIFY(server.requests().isEmpty());
        // A good form clears the messages and is sent.
        loginWith(ctrl, QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"));
        QVERIFY(ctrl->userNameError().isEmpty() && ctrl->passwordError().isEmpty());
        QTRY_COMPARE(server.requestsTo(kAuthenticate).size(), 1);
        // minhkhoa has two stores, so a good login ends at the choice. Waiting for it keeps late
        // requests out of the next row.
        QTRY_COMPARE(SessionFixture::route(), RouteLogin::selectCompanyRoute); // the login's end
    }

    // The stored login fills the form without typing. "Kant@" has 5 characters, one below the
    // minimum, so it is refused before anything is sent. Kant@907 is the default password, hence
    // the end at /changePassword.
    void rememberedUser()
    {
        storeCredentials(QStringLiteral("thungan.giobien"), QStringLiteral("Kant@907"));
        auto *ctrl = openLogin();
        QTRY_VERIFY(ctrl->hasSavedUser());
        QCOMPARE(ctrl->userName(), QStringLiteral("thungan.giobien"));
        QCOMPARE(ctrl->password(), QStringLiteral("Kant@907"));
        // Only the password is checked; both are sent.
        ctrl->setPassword(QStringLiteral("Kant@"));
        ctrl->loginPressed();
        QCOMPARE(ctrl->passwordError(), QStringLiteral("login_errorPassword"));
        QVERIFY(ctrl->userNameError().isEmpty());
        ctrl->setPassword(QStringLiteral("Kant@907"));
        ctrl->loginPressed();
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/changePassword"));
        const auto sent = server.requestsTo(kAuthenticate).first().jsonObject();
        QCOMPARE(sent.value("username").toString(), QStringLiteral("thungan.giobien"));
        QCOMPARE(sent.value("password").toString(), QStringLiteral("Kant@907"));
        // The key must be there with a null value: for a missing key value() gives Undefined,
        // which is not equal to Null.
        QCOMPARE(sent.value("companyId"), QJsonValue(QJsonValue::Null));
    }

    // The connection is tested before the login starts: the loading flag does not change even
    // once, and nothing is sent. The spy is needed because a flag switched on and off again would
    // look untouched at the end.
    void noConnection()
    {
        SessionFixture::setNetwork(false);
        auto *ctrl = openLogin();
        QSignalSpy loading(ctrl, &LoginCtrl::isLoadingChanged);
        loginWith(ctrl, QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"));
        QTRY_COMPARE(SessionFixture::lastDialog(), kNoConnection);
        QCOMPARE(loading.count(), 0);
        QVERIFY(server.requests().isEmpty());
    }

    // Both accounts enter a single store, so no choice is offered. The blanks around the first
    // row's user and password are cut before they are stored. The default password leads to the
    // forced change, an own one straight to /page_builder.
    void oneStoreEntersAndKeepsWhatWasSent_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("route");
        QTest::newRow("default password: the forced change") << " thungan.giobien "
                                                             << "Kant@907 "
                                                             << "/changePassword";
        QTest::newRow("own password") << "phucvu.giobien"
                                      << "PhucVu@2024"
                                      << "/page_builder";
    }
    void oneStoreEntersAndKeepsWhatWasSent()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, route);
        auto *ctrl = openLogin();
        loginWith(ctrl, user, password);
        QTRY_COMPARE(SessionFixture::route(), route);
        // Only one page is left: the login is replaced, so going back does not lead to it.
        QCOMPARE(Router::instance().depth(), 1);
        if (route == QLatin1String("/changePassword"))
            QCOMPARE(SessionFixture::routeArgument(), QVariant(true));
        QCOMPARE(fx->secure->entries().value(SessionKeys::loginUserName), user.trimmed());
        QCOMPARE(fx->secure->entries().value(SessionKeys::loginPassword), password.trimmed());
        QCOMPARE(AppBox::comId(), std::optional<qint64>(101));
        QVERIFY(!AppBox::token().isEmpty());
    }

    // Follows a user with two stores through two authenticate calls: the first names no store and
    // gives the list, the second names the chosen one and enters. The login page stays under the
    // choice until the second call succeeds, then /page_builder replaces both.
    void severalStoresLeadToTheChoice()
    {
        auto *login = openLogin();
        loginWith(login, QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"));
        QTRY_COMPARE(SessionFixture::route(), RouteLogin::selectCompanyRoute);
        QCOMPARE(Router::instance().stackNames(), QStringList({"/login", RouteLogin::selectCompanyRoute}));
        QVERIFY(!login->isLoading());
        // The credentials are kept and the permissions applied before the choice.
        QCOMPARE(fx->secure->entries().value(SessionKeys::loginPassword), QStringLiteral("GioBien@2024"));
        QCOMPARE(Permissions::instance().value(QStringLiteral("0302")), std::optional<bool>(true));
        const auto *loginImp = qobject_cast<LoginCtrlImp *>(login);
        QCOMPARE(loginImp->companies(),
            QList<CompanyChoice>(
                {{101, QStringLiteral("Cà phê Gió Biển")}, {102, QStringLiteral("Cửa hàng xăng dầu Bãi Cháy")}}));

        auto *choice = AccountFixture::top<SelectCompanyCtrl>();
        QVERIFY(choice);
        QVERIFY(!choice->changeCompanyFromProfilePage());
        QCOMPARE(choice->selectedCompanyId(), std::optional<qint64>(101));
        QCOMPARE(choice->companiesList().size(), 2);
        choice->selectCompany(999); // not listed: ignored
        QCOMPARE(choice->selectedCompanyId(), std::optional<qint64>(101));
        choice->selectCompany(102);
        // Forgets the first authenticate request, so that the count of 1 below is about the
        // choice's own.
        server.clearRequests();
        choice->continuePressed();
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QCOMPARE(Router::instance().depth(), 1);
        const auto sent = server.requestsTo(kAuthenticate);
        QCOMPARE(sent.size(), 1);
        // The number is sent as text: a QJsonValue holding the string "102" is not equal to one
        // holding the number 102.
        QCOMPARE(sent.first().jsonObject().value("companyId"), QJsonValue(QStringLiteral("102")));
        QCOMPARE(sent.first().jsonObject().value("password").toString(), QStringLiteral("GioBien@2024"));
        QCOMPARE(AppBox::comId(), std::optional<qint64>(102));
        QCOMPARE(AppInfor::instance().lastCompany()->name,
            std::optional<QString>(QStringLiteral("Cửa hàng xăng dầu Bãi Cháy")));
    }

    // Declares minhkhoa's own password the default one, so the forced change must come from the
    // setting and not from a fixed text. The page is opened directly, as from the profile, with
    // the credentials stored beforehand because no login page supplied them.
    void storeChoiceChecksTheDefaultPassword()
    {
        AppSettings::instance().setOverride(QStringLiteral("account/defaultPassword"), QStringLiteral("GioBien@2024"));
        storeCredentials(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"));
        RouteLogin::navToSelectCompanyPage({{101, QStringLiteral("Cà phê Gió Biển")}}, true);
        auto *choice = AccountFixture::top<SelectCompanyCtrl>();
        QVERIFY(choice->changeCompanyFromProfilePage());
        choice->continuePressed();
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/changePassword"));
        QCOMPARE(SessionFixture::routeArgument(), QVariant(true));
    }

    // The account thungan.giobien enters store 101 elsewhere in these tests; here it asks for 102,
    // the only store listed, and is refused. The user stays on the choice with loading ended.
    void storeChoiceRefused()
    {
        storeCredentials(QStringLiteral("thungan.giobien"), QStringLiteral("Kant@907"));
        RouteLogin::navToSelectCompanyPage({{102, QStringLiteral("Cửa hàng xăng dầu Bãi Cháy")}});
        auto *choice = AccountFixture::top<SelectCompanyCtrl>();
        choice->continuePressed();
        QTRY_COMPARE(AccountFixture::snacks().size(), 1);
        QCOMPARE(AccountFixture::lastSnack(),
            QStringLiteral("Không tìm thấy thông tin công ty của bạn. Vui lòng liên hệ hỗ trợ!"));
        QCOMPARE(AccountFixture::snacks().first().success, QVariant(false));
        QVERIFY(!choice->isLoading());
        QCOMPARE(SessionFixture::route(), RouteLogin::selectCompanyRoute);
    }

    // Both answers are valid JSON of the wrong shape: a list where an object is expected, and a
    // status that is text and not a boolean. An answer that is no JSON at all takes another path,
    // see noJsonAnswerClearsTheLoadingOnly().
    void unreadableAnswerShowsAFixedMessage_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("a list") << J("[{'status':true}]");
        QTest::newRow("status of the wrong kind") << J("{'status':'yes','data':null}");
    }
    void unreadableAnswerShowsAFixedMessage()
    {
        QFETCH(QByteArray, answer);
        // Static, because the message handler is a plain function pointer and its lambda cannot
        // capture a local. It outlives a row, so it is cleared at the start of each.
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { logged.append(m); });
        server.addScript(Script::on("POST", kAuthenticate).json(answer));
        auto *ctrl = openLogin();
        loginWith(ctrl, QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"));
        QTRY_VERIFY(!SessionFixture::lastDialog().isEmpty());
        qInstallMessageHandler(previous);
        QCOMPARE(SessionFixture::lastDialog(), QStringLiteral("login_errorLoginFailed"));
        QVERIFY(!ctrl->isLoading());
        // The detail went to the log.
        QVERIFY2(std::any_of(logged.cbegin(), logged.cend(),
                     [](const QString &m) { return m.contains(QLatin1String("authenticate answered")); }),
            qPrintable(logged.join('\n')));
    }

    // A failed HTTP answer with an HTML body brings no snackbar; the loading flag is cleared so
    // the form can be used again. The last check merely excludes the text for an unreadable login
    // and leaves open whether another dialog is shown.
    void noJsonAnswerClearsTheLoadingOnly()
    {
        server.addScript(Script::on("POST", kAuthenticate).status(502).raw("<html>Bad gateway</html>", "text/html"));
        auto *ctrl = openLogin();
        loginWith(ctrl, QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"));
        QTRY_COMPARE(server.requestsTo(kAuthenticate).size(), 1);
        QTRY_VERIFY(!ctrl->isLoading());
        QVERIFY(AccountFixture::snacks().isEmpty());
        QVERIFY(SessionFixture::lastDialog() != QLatin1String("login_errorLoginFailed"));
    }

    // One typed field is enough to keep the remembered login out: filling just the empty one would
    // mix two accounts.
    void aRememberedLoginThatComesLateKeepsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("typedUser");
        QTest::addColumn<QString>("typedPassword");
        QTest::addColumn<bool>("filled");
        QTest::newRow("nothing typed: the remembered login fills the form") << ""
                                                                            << "" << true;
        QTest::newRow("a user name typed") << "phucvu.giobien"
                                           << "" << false;
        QTest::newRow("a password typed") << ""
                                          << "PhucVu@2024" << false;
        QTest::newRow("both typed") << "phucvu.giobien"
                                    << "PhucVu@2024" << false;
    }
    // The storage is held while the page opens, so the read cannot finish before the typing. The
    // order hold, open, type, release is what makes the remembered login late; releasing earlier
    // would test the ordinary start.
    void aRememberedLoginThatComesLateKeepsWhatWasTyped()
    {
        QFETCH(QString, typedUser);
        QFETCH(QString, typedPassword);
        QFETCH(bool, filled);
        storeCredentials(QStringLiteral("thungan.giobien"), QStringLiteral("Kant@907"));
        // GIVEN the page on the screen before the secure storage is read (a first start holds it)
        auto &storage = SecureStorage::instance();
        storage.hold();
        auto *ctrl = openLogin();
        QVERIFY(ctrl);
        QTest::qWait(20);
        QVERIFY(!ctrl->hasSavedUser());
        QVERIFY(ctrl->userName().isEmpty() && ctrl->password().isEmpty());
        // WHEN the user types, then the remembered login arrives
        ctrl->setUserName(typedUser);
        ctrl->setPassword(typedPassword);
        storage.release();
        // THEN an untouched form gets it; a form typed in keeps what was typed
        if (filled) {
            QTRY_VERIFY(ctrl->hasSavedUser());
            QCOMPARE(ctrl->userName(), QStringLiteral("thungan.giobien"));
            QCOMPARE(ctrl->password(), QStringLiteral("Kant@907"));
            return;
        }
        QTest::qWait(50);
        QVERIFY(!ctrl->hasSavedUser());
        QCOMPARE(ctrl->userName(), typedUser);
        QCOMPARE(ctrl->password(), typedPassword);
        // The form is checked and sent as typed: a user name is asked for, the typed one is sent.
        ctrl->loginPressed();
        // With one field empty the form check stops the login, and the user name error appears
        // exactly when the user name is the empty one.
        if (typedUser.isEmpty() || typedPassword.isEmpty()) {
            QVERIFY(!ctrl->userNameError().isEmpty() || !ctrl->passwordError().isEmpty());
            QCOMPARE(ctrl->userNameError().isEmpty(), !typedUser.isEmpty());
            return;
        }
        QTRY_COMPARE(server.requestsTo(kAuthenticate).size(), 1);
        const auto sent = server.requestsTo(kAuthenticate).first().jsonObject();
        QCOMPARE(sent.value("username").toString(), typedUser);
        QCOMPARE(sent.value("password").toString(), typedPassword);
        // The login runs to its end here, so none of its requests lands in the next test.
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
    }

    // Three attempts to change the user: ignored during a login, cancelled, and accepted. Only the
    // last touches the storage and the form. The buttons are pressed by id ("cancel", "confirm"),
    // while the visible label is a separate key.
    void changeOfUser()
    {
        storeCredentials(QStringLiteral("thungan.giobien"), QStringLiteral("Kant@907"));
        auto *ctrl = openLogin();
        QTRY_VERIFY(ctrl->hasSavedUser());
        // While a login runs: nothing.
        ctrl->showLoading();
        ctrl->changeUser();
        QTest::qWait(20);
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        ctrl->hideLoading();
        // Cancel keeps everything.
        ctrl->changeUser();
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        QCOMPARE(UiBus::instance().topDialog()->message, QStringLiteral("login_loginChangeUserHelp"));
        UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), QStringLiteral("cancel"));
        QCOMPARE(fx->secure->entries().size(), 2);
        QVERIFY(ctrl->hasSavedUser());
        // Accept forgets the credentials and empties the form.
        QSignalSpy saved(ctrl, &LoginCtrl::hasSavedUserChanged);
        ctrl->changeUser();
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        QCOMPARE(UiBus::instance().topDialog()->buttons.last().label, QStringLiteral("label_accept"));
        UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), QStringLiteral("confirm"));
        QTRY_VERIFY(!ctrl->hasSavedUser());
        QVERIFY(fx->secure->entries().isEmpty());
        QVERIFY(ctrl->userName().isEmpty() && ctrl->password().isEmpty());
        // A restart shows the empty form.
        auto *again = openLogin();
        QTest::qWait(20);
        QVERIFY(!again->hasSavedUser());
        QVERIFY(again->userName().isEmpty());
    }

    void hiddenGestureOpensTheSelectorAndAChoiceClosesIt()
    {
        EnvSwitcher::setSheetOpener([](std::function<void()> afterChoice) {
            SheetRequest sheet;
            sheet.title = QStringLiteral("Cấu hình môi trường");
            sheet.dismissible = false;
            UiBus::instance().showSheet(std::move(sheet));
            afterChoice(); // the user chose at once
        });
        auto *ctrl = openLogin();
        QGuiApplication::clipboard()->setText(QStringLiteral("khác"));
        ctrl->showEnvSwitcher();
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("KVT_OPEN_CFG"));
        ctrl->showEnvSwitcher();
        // The sheet is already closed here, so only the history can show that it was opened.
        QCOMPARE(UiBus::instance().history().last().kind, QStringLiteral("sheet"));
        QCOMPARE(UiBus::instance().openSheetCount(), 0); // closed by the choice
        // The opener is process-wide and this class's cleanup() only drops the fixture, so the
        // test takes its own back.
        EnvSwitcher::setSheetOpener({});
    }
};

QTEST_MAIN(TestLoginFlow)
#include "tst_loginflow.moc"
