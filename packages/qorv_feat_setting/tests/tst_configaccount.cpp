/*
 * Tests linking a store to an e-invoice provider through the real route, with an in-process
 * back-end answering. openPage() signs in to store 101, grants the permission and pushes the page,
 * whose controller fills its form from the session record. verifyAccount() validates the form,
 * sends the login to the provider path, renews the session and then stores the account with an
 * encrypted password. A failure at one of these steps must leave the session record untouched,
 * which the tests check by comparing its JSON before and after.
 */
#include "configaccount/controller/configaccountctrlimp.h"
#include "interceptor/qorvdiologinterceptor.h"
#include "platform/http/secretmask.h"
#include "platform/record/recordio.h"
#include "platform/settings/appsettings.h"
#include "storeconfig/controller/configctrlimp.h"

#include <QTest>

#include "settingtesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;

namespace {
const QString kLoginPath = QStringLiteral("/api/client/common/config/login/billexa");
const QString kSessionPath = QStringLiteral("/api/client/common/change-session");
// Typed as the portal address and also used as a stored one, so one constant serves both
// directions.
const QString kPortal = QStringLiteral("https://einvoice.example.vn");
// "HoaDon@2024" in the stored form of the shipped key and IV.
const QString kStoredPass = QStringLiteral("m0KGg17BGzhR1ASs+ZBKTA==");

// Follows a dotted path through nested maps: "data.billexaPass" takes "data" and then
// "billexaPass" inside it. A missing step gives an invalid QVariant, whose text is empty, so the
// comparison fails instead of crashing.
QVariant at(const QVariant &root, const QString &path)
{
    QVariant v = root;
    for (const QString &step : path.split(QLatin1Char('.')))
        v = v.toMap().value(step);
    return v;
}
} // namespace

/// The e-invoice account link against the stand-in back-end.
class TestConfigAccount : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Built anew by init() for each test; the server it refers to is shared by the whole run.
    std::unique_ptr<SettingSession> s;

    /// Store 101, allowed to link, its page open by route; returns the page's controller.
    ConfigAccountCtl *openPage(std::shared_ptr<LastCompany> company = {})
    {
        // Without a record from the caller, the store has an id and no e-invoice fields, as before
        // a first link.
        if (!company) {
            company = std::make_shared<LastCompany>();
            company->id = 101;
        }
        // Login and permission come before the push, because the page checks the permission and
        // reads the session record while it opens.
        s->login(101, company);
        Permissions::instance().apply({QStringLiteral("1801")});
        Router::instance().push(QStringLiteral("/configAccount"), true);
        // Null when the page on top belongs to another controller.
        return qobject_cast<ConfigAccountCtl *>(Router::instance().top()->controller());
    }

    // Edits the fields as typing does, which also runs their validation. Call it after
    // selectService(), since a change of service replaces the URL.
    static void fill(ConfigAccountCtl *c, const QString &account, const QString &password, const QString &url)
    {
        c->editAccount(account);
        c->editPassword(password);
        c->editUrl(url);
    }

private Q_SLOTS:
    void initTestCase() { SettingSession::startBackend(server); }
    void init() { s = std::make_unique<SettingSession>(server); }
    void cleanup()
    {
        s.reset();
        // One test installs an opener that captures a local list by reference; it has to be
        // removed before another test could call it.
        ConfigAccountCtrlImp::setUrlOpener({});
    }

    void theFormStartsFromTheSession()
    {
        auto company = std::make_shared<LastCompany>();
        company->id = 101;
        company->service = QStringLiteral("VTE");
        company->billexaUrl = QStringLiteral("https://stored.example.vn");
        company->billexaAccount = QStringLiteral("8888000001-001");
        // The record holds the encrypted form, while the password field checked below shows the
        // decrypted text.
        company->billexaPass = kStoredPass;
        auto *c = openPage(company);
        QVERIFY(c);
        QVERIFY(c->accessGranted());
        QCOMPARE(c->service(), QStringLiteral("VTE"));
        QCOMPARE(c->serviceLabel(), QStringLiteral("config_invoiceServiceVTE"));
        // The stored URL wins over the provider's portal that the service change put in.
        QCOMPARE(c->url(), QStringLiteral("https://stored.example.vn"));
        QCOMPARE(c->storedUrl(), QStringLiteral("https://stored.example.vn"));
        // With this service the address is fixed by the provider, so the field cannot be edited
        // even though a stored URL is shown.
        QVERIFY(c->urlReadOnly());
        QCOMPARE(c->account(), QStringLiteral("8888000001-001"));
        QCOMPARE(c->password(), QStringLiteral("HoaDon@2024"));
        QCOMPARE(c->accountError(), QString());
    }

    void withoutAStoredServiceTheFormStartsOnBillexa()
    {
        auto company = std::make_shared<LastCompany>();
        company->id = 101;
        // A stored value that cannot be decoded must not stop the page from opening or show up as
        // garbage; the password field stays empty.
        company->billexaPass = QStringLiteral("not base64 at all");
        auto *c = openPage(company);
        QCOMPARE(c->service(), QStringLiteral("BILLEXA"));
        QCOMPARE(c->serviceLabel(), QStringLiteral("config_invoiceServiceBillexa"));
        QVERIFY(!c->urlReadOnly());
        QCOMPARE(c->password(), QString());
        QCOMPARE(c->storedUrl(), QString());
    }

    void theUrlFollowsTheService()
    {
        auto company = std::make_shared<LastCompany>();
        company->id = 101;
        company->billexaUrl = kPortal;
        auto *c = openPage(company);
        // Typed but not stored, so this text is expected to vanish with the next change of
        // service.
        c->editUrl(QStringLiteral("https://typed.example.vn"));
        c->openServicePicker();
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        // The picker is declared as data on the UI bus, so its choices can be counted without
        // drawing it.
        QCOMPARE(UiBus::instance()
                     .sheets()
                     .constFirst()
                     .toMap()
                     .value("properties")
                     .toMap()
                     .value("choices")
                     .toList()
                     .size(),
            3);
        // The picker closes with the service chosen; the controller applies it.
        QVERIFY(UiBus::instance().closeTopSheet(QStringLiteral("VTE")));
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(c->service(), QStringLiteral("VTE"));
        // Read from the settings instead of being written out, so the test follows the configured
        // portal address.
        QCOMPARE(c->url(), AppSettings::instance().text(QStringLiteral("einvoice/vtePortalUrl")));
        QVERIFY(c->urlReadOnly());
        // Back to another service: the stored URL, not what was typed before.
        c->selectService(QStringLiteral("NGP"));
        // The URL is taken from the session record again, because neither the typed text nor the
        // previous service's portal belongs to this service.
        QCOMPARE(c->url(), kPortal);
        QVERIFY(!c->urlReadOnly());
        // A dismissed picker keeps the service.
        c->openServicePicker();
        // Closing without a value is a dismissal, which must not be taken for an empty service.
        QVERIFY(UiBus::instance().closeTopSheet());
        QCOMPARE(c->service(), QStringLiteral("NGP"));
    }

    // Passwords of 6 to 50 characters are accepted, both limits included. The account needs at
    // least one character that is not a blank.
    void validation_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("accountError");
        QTest::addColumn<QString>("passwordError");
        const QString tooShort = QStringLiteral("configAccount_errorPassword");
        QTest::newRow("5 characters") << "tk"
                                      << "12345"
                                      << "" << tooShort;
        QTest::newRow("6 characters") << "tk"
                                      << "123456"
                                      << ""
                                      << "";
        QTest::newRow("50 characters") << "tk" << QString(50, QLatin1Char('a')) << ""
                                       << "";
        QTest::newRow("51 characters") << "tk" << QString(51, QLatin1Char('a')) << "" << tooShort;
        QTest::newRow("blank account") << "   "
                                       << "123456"
                                       << "configAccount_errorUserName"
                                       << "";
    }
    void validation()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(QString, accountError);
        QFETCH(QString, passwordError);
        auto *c = openPage();
        fill(c, account, password, kPortal);
        // The errors are already there after editing, before verifyAccount() is called.
        QCOMPARE(c->accountError(), accountError);
        QCOMPARE(c->passwordError(), passwordError);
        server.clearRequests();
        finish(c->verifyAccount(true));
        // An invalid form sends nothing.
        QCOMPARE(server.requestsTo(kLoginPath).isEmpty(), !accountError.isEmpty() || !passwordError.isEmpty());
    }

    void aLinkStoresTheAccountWithTheEncryptedPassword()
    {
        auto *c = openPage();
        c->selectService(QStringLiteral("BILLEXA"));
        // Each field is typed with a blank on both sides, so the body below shows the trimming of
        // all three.
        fill(c, QStringLiteral(" 8888000001-001 "), QStringLiteral(" HoaDon@2024 "),
            QStringLiteral(" ") + kPortal + QStringLiteral(" "));
        finish(c->verifyAccount(true));

        // Blanks are dropped before the account is sent.
        const auto login = server.requestsTo(kLoginPath);
        QCOMPARE(login.size(), 1);
        // The back-end receives the password as typed, less the blanks; encryption is for the copy
        // kept in the session record.
        QCOMPARE(login.first().body,
            J("{'username':'8888000001-001','password':'HoaDon@2024',"
              "'url':'https://einvoice.example.vn','service':'BILLEXA'}"));
        const auto renewal = server.requestsTo(kSessionPath);
        QCOMPARE(renewal.size(), 1);
        // The renewal's body is the bare store id, not a JSON object.
        QCOMPARE(renewal.first().body, QByteArray("101"));

        // Shared by the record in memory and the one in storage, which must agree. The fields are
        // optional, so a missing value fails instead of passing for an empty text.
        const auto check = [](const LastCompany &l) {
            QCOMPARE(l.service, std::optional<QString>(QStringLiteral("BILLEXA")));
            QCOMPARE(l.billexaUrl, std::optional<QString>(kPortal));
            QCOMPARE(l.billexaAccount, std::optional<QString>(QStringLiteral("8888000001-001")));
            QCOMPARE(l.billexaPass, std::optional<QString>(kStoredPass));
        };
        check(*AppInfor::instance().lastCompany());
        // storedCompany() opens the store again, so this proves that the link would survive a
        // restart.
        check(*s->storedCompany());
        QVERIFY(!c->isLoadingOverlay());
        QCOMPARE(lastShown("snackbar")->text, QStringLiteral("Kết nối hóa đơn điện tử thành công"));
        QCOMPARE(lastShown("snackbar")->details.value("success"), QVariant(true));
        // The phone page closes without a result.
        QCOMPARE(SessionFixture::route(), QStringLiteral("/splash_app"));

        // The back-end's owner information now carries the same stored form, which reads back.
        auto *config = ConfigCtrlImp::obtain();
        // Loading the configuration brings in the back-end's owner information, and the check that
        // follows makes sure it did not replace the encrypted password with another form.
        QTRY_VERIFY(!config->isLoading());
        QCOMPARE(AppInfor::instance().lastCompany()->billexaPass, std::optional<QString>(kStoredPass));
    }

    void aRefusedLinkStoresNothing()
    {
        auto *c = openPage();
        // The whole record as text: a change to any serialised field shows up, not just to the
        // e-invoice ones.
        const QByteArray before = rec::toJsonText(*AppInfor::instance().lastCompany());
        fill(c, QStringLiteral("8888000001-001"), QStringLiteral("SaiMatKhau"), kPortal);
        finish(c->verifyAccount(true));
        QCOMPARE(
            lastShown("snackbar")->text, QStringLiteral("Tài khoản hoặc mật khẩu hệ thống hóa đơn điện tử không đúng"));
        QCOMPARE(lastShown("snackbar")->details.value("success"), QVariant(false));
        // The session is renewed only after an accepted link, so a refusal stops the sequence
        // here.
        QVERIFY(server.requestsTo(kSessionPath).isEmpty());
        QCOMPARE(rec::toJsonText(*AppInfor::instance().lastCompany()), before);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/configAccount"));
        QCOMPARE(c->password(), QStringLiteral("SaiMatKhau")); // the form stays as typed
    }

    void aFailedRenewalIsReportedAndNothingStored_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("refused with a reason")
            << J("{'status':false,'reason':'Phiên làm việc không hợp lệ','message':[]}")
            << "Phiên làm việc không hợp lệ";
        // Without a reason the user still gets a message, the general label.
        QTest::newRow("refused without one") << J("{'status':false}") << "label_errorDio";
    }
    void aFailedRenewalIsReportedAndNothingStored()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        auto *c = openPage();
        const QByteArray before = rec::toJsonText(*AppInfor::instance().lastCompany());
        // Scripts the renewal alone. The link before it is accepted, so the failure falls between
        // the two steps.
        server.addScript(Script::on("POST", kSessionPath).json(answer));
        fill(c, QStringLiteral("8888000001-001"), QStringLiteral("HoaDon@2024"), kPortal);
        UiBus::instance().clearHistory();
        finish(c->verifyAccount(true));
        // A second snack bar would mean that the accepted link was announced although the renewal
        // failed.
        QCOMPARE(countShown(QStringLiteral("snackbar")), 1); // never reported as a success
        QCOMPARE(lastShown("snackbar")->text, shown);
        QCOMPARE(lastShown("snackbar")->details.value("success"), QVariant(false));
        QCOMPARE(rec::toJsonText(*AppInfor::instance().lastCompany()), before);
        // Memory and storage are checked separately, since writing either one before the renewal
        // is accepted would leave a half-made link.
        QCOMPARE(rec::toJsonText(*s->storedCompany()), before);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/configAccount"));
        QVERIFY(!c->isLoadingOverlay());
    }

    void aRenewalWithoutAnswerStoresNothing()
    {
        auto *c = openPage();
        const QByteArray before = rec::toJsonText(*AppInfor::instance().lastCompany());
        // always() keeps the script in force, so a repeated request would fail as well.
        server.addScript(Script::on("POST", kSessionPath).status(503).always());
        fill(c, QStringLiteral("8888000001-001"), QStringLiteral("HoaDon@2024"), kPortal);
        UiBus::instance().clearHistory();
        finish(c->verifyAccount(true));
        // The failed request is already reported by a dialog, and a snack bar from the controller
        // would report it twice.
        QCOMPARE(countShown(QStringLiteral("snackbar")), 0);
        QCOMPARE(countShown(QStringLiteral("dialog")), 1); // the request framework's report
        QCOMPARE(rec::toJsonText(*AppInfor::instance().lastCompany()), before);
        QVERIFY(!c->isLoadingOverlay());
    }

    void aLinkWithoutAnswerCountsAsRefused()
    {
        auto *c = openPage();
        // The connection breaks before an answer arrives, which is handled like a refusal: no
        // renewal, nothing stored and the page stays open.
        server.addScript(Script::on("POST", kLoginPath).fault(Fault::DropConnection).always());
        fill(c, QStringLiteral("8888000001-001"), QStringLiteral("HoaDon@2024"), kPortal);
        finish(c->verifyAccount(true));
        QVERIFY(!c->isLoadingOverlay());
        QVERIFY(!AppInfor::instance().lastCompany()->billexaAccount);
        QVERIFY(server.requestsTo(kSessionPath).isEmpty());
        QCOMPARE(SessionFixture::route(), QStringLiteral("/configAccount"));
    }

    void embeddedTheLinkedPageStays()
    {
        // The wide view makes the page part of a larger layout. It is set before openPage(), and
        // SettingSession restores the phone size afterwards.
        AppConfig::instance().setViewSize(QSizeF(1280, 800));
        auto *c = openPage();
        fill(c, QStringLiteral("8888000001-001"), QStringLiteral("HoaDon@2024"), kPortal);
        c->tapVerify(QVariant());
        // tapVerify() returns no task to await, so the stored password is polled; it appears once
        // link and renewal are through.
        QTRY_COMPARE(AppInfor::instance().lastCompany()->billexaPass, std::optional<QString>(kStoredPass));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/configAccount"));
        // The page stays open after the link, so its stored address has to be brought up to date
        // in place.
        QCOMPARE(c->storedUrl(), kPortal);
    }

    void setUpLaterLeavesWithoutStoring()
    {
        auto *c = openPage();
        const QByteArray before = rec::toJsonText(*AppInfor::instance().lastCompany());
        fill(c, QStringLiteral("8888000001-001"), QStringLiteral("HoaDon@2024"), kPortal);
        // Leaving asks for confirmation first, because the text in the form would be lost.
        c->forLater();
        const DialogRequest *dialog = UiBus::instance().topDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->message, QStringLiteral("configAccount_configNotification"));
        QCOMPARE(dialog->title, QStringLiteral("label_notification"));
        // Cancelling stays.
        UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), dialog->buttons.constFirst().id);
        // The dialog's first button is the cancelling one, so the route must not have changed.
        QCOMPARE(SessionFixture::route(), QStringLiteral("/configAccount"));
        c->forLater();
        const auto *again = UiBus::instance().topDialog();
        // The confirming button is found by its label, so the test does not depend on its position
        // in the dialog.
        const auto confirm = std::find_if(again->buttons.begin(), again->buttons.end(),
            [](const DialogButton &b) { return b.label == QLatin1String("configAccount_confirm"); });
        // Checked before the iterator is dereferenced, since a missing button would yield end().
        QVERIFY(confirm != again->buttons.end());
        UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), confirm->id);
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/splash_app"));
        QVERIFY(server.requestsTo(kLoginPath).isEmpty());
        // The filled form was dropped: neither the back-end nor the session record saw any of it.
        QCOMPARE(rec::toJsonText(*AppInfor::instance().lastCompany()), before);
    }

    void theRouteRefusesWithoutThePermission()
    {
        auto company = std::make_shared<LastCompany>();
        company->id = 101;
        // Gives the session a password, so the empty field checked below shows that it was left
        // unread and not merely absent.
        company->billexaPass = kStoredPass;
        s->login(101, company);
        Permissions::instance().apply({QStringLiteral("1901")}); // everything else, 1801 too, refused
        Router::instance().push(QStringLiteral("/configAccount"), true);
        QCOMPARE(SessionFixture::lastDialog(), QStringLiteral("Bạn không có quyền truy cập chức năng này"));
        // The refused page still has a controller, reachable through the page but not through the
        // registry.
        auto *refused = qobject_cast<ConfigAccountCtl *>(Router::instance().top()->controller());
        QVERIFY(refused);
        QVERIFY(!refused->accessGranted());
        // Nothing of the session was read: no password in memory.
        QCOMPARE(refused->password(), QString());
        QVERIFY(!Registry::instance().isRegistered<ConfigAccountCtl>());
        refused->editAccount(QStringLiteral("8888000001-001"));
        refused->editPassword(QStringLiteral("HoaDon@2024"));
        // Even with a valid form the controller must send nothing: the permission is enforced in
        // the action as well as at the page's entry.
        finish(refused->verifyAccount(true));
        QVERIFY(server.requestsTo(kLoginPath).isEmpty());
        // The refusal's close button leaves the page, and its controller with it.
        const QPointer<ConfigAccountCtl> gone(refused);
        const DialogRequest *dialog = UiBus::instance().topDialog();
        QVERIFY(dialog);
        UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), dialog->buttons.constFirst().id);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/splash_app"));
        // The controller may be deleted later by the event loop, so its end is polled.
        QTRY_VERIFY(!gone);
    }

    void secretsAreMaskedInTheRequestLog()
    {
        LogPoolManager pool;
        BaseRequest::addInterceptor(std::make_shared<QORVDioLogInterceptor>(&pool));
        // Checks the naming rule by itself first, so a failure here points at the rule and not at
        // the interceptor.
        for (const char *name : {"billexaPass", "password"})
            QVERIFY(SecretMask::isSecretName(QLatin1String(name)));
        QVERIFY(!SecretMask::isSecretName(QStringLiteral("billexaAccount")));

        auto *c = openPage();
        fill(c, QStringLiteral("8888000001-001"), QStringLiteral("HoaDon@2024"), kPortal);
        finish(c->verifyAccount(false));
        // Loading the configuration fetches the owner information, whose answer carries the stored
        // password, so masking is tested on an answer as well as on a request.
        auto *config = ConfigCtrlImp::obtain();
        QTRY_VERIFY(!config->isLoading());

        // Both flags must end up true; otherwise a run that logged neither exchange would pass
        // without comparing anything.
        bool sawLogin = false;
        bool sawOwner = false;
        for (const QString &key : pool.keys()) {
            const auto entry = pool.entry(key);
            if (entry->reqOptions.url.contains(kLoginPath)) {
                sawLogin = true;
                QCOMPARE(at(entry->reqOptions.data, "password").toString(), SecretMask::Mask);
                // The account name stays readable, which keeps the log useful and shows that
                // masking goes by field name.
                QCOMPARE(at(entry->reqOptions.data, "username").toString(), QStringLiteral("8888000001-001"));
            }
            // An exchange without an answer has no resOptions, and reading its data would
            // dereference null.
            if (entry->reqOptions.url.contains(QLatin1String("get-owner-info")) && entry->resOptions) {
                sawOwner = true;
                QCOMPARE(at(entry->resOptions->data, "data.billexaPass").toString(), SecretMask::Mask);
                QCOMPARE(
                    at(entry->resOptions->data, "data.billexaAccount").toString(), QStringLiteral("8888000001-001"));
            }
        }
        QVERIFY(sawLogin);
        QVERIFY(sawOwner);
        // The exchange itself carried the real values.
        QCOMPARE(AppInfor::instance().lastCompany()->billexaPass, std::optional<QString>(kStoredPass));
    }

    // http and https addresses are opened. Local files, scripts, text without a scheme and an
    // empty value are ignored, because the stored address is data and must not start something
    // else on the device.
    void theStoredUrlOpensOnlyAsAWebAddress_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://einvoice.example.vn/login" << true;
        QTest::newRow("http") << "http://einvoice.example.vn" << true;
        QTest::newRow("a local file") << "file:///etc/passwd" << false;
        QTest::newRow("a script") << "javascript:alert(1)" << false;
        // Without a scheme the text parses as a relative URL, so it is not taken for a web address
        // even though it looks like a host name.
        QTest::newRow("no scheme") << "einvoice.example.vn" << false;
        QTest::newRow("empty") << "" << false;
    }
    void theStoredUrlOpensOnlyAsAWebAddress()
    {
        QFETCH(QString, stored);
        QFETCH(bool, opened);
        QList<QUrl> asked;
        // Records the request instead of starting a browser, and returns true to report the
        // address as opened.
        ConfigAccountCtrlImp::setUrlOpener([&asked](const QUrl &u) {
            asked << u;
            return true;
        });
        auto company = std::make_shared<LastCompany>();
        company->id = 101;
        // Set before openPage(), because the page takes its stored address from the session record
        // as it opens.
        company->billexaUrl = stored;
        auto *c = openPage(company);
        c->openStoredUrl();
        // Exactly one call for a web address and none otherwise, so a double opening would fail
        // too.
        QCOMPARE(asked.size(), opened ? 1 : 0);
        // The list is empty for the refused addresses, and first() needs an element.
        if (opened)
            QCOMPARE(asked.first(), QUrl(stored));
    }
};

QTEST_MAIN(TestConfigAccount)
#include "tst_configaccount.moc"
