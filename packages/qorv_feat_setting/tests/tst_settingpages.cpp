// The pages of the password change, device name, display configuration and version history,
// opened in a window with the overlay, at phone and desktop sizes, driven by their objectNames
// against the stand-in; no QML warning is allowed.

#include "controller/changepasswordctr.h"
#include "controller/devicenamectrl.h"
#include "controller/displayconfigctrl.h"
#include "controller/displayconfigdetailctrl.h"
#include "controller/versionctrl.h"
#include "routepagesetting.h"

#include "platform/settings/appsettings.h"

#include <QQuickStyle>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "demologin.h"
#include "pagesuite.h"

// The QML modules are linked in as static plugins. These macros reference them so that the linker
// keeps them and their types can be imported; they must stand at global scope, outside any
// namespace.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SettingPlugin)

using namespace qorv;
using namespace qorv::test;

namespace {
// The pages are loaded by address from the compiled-in resources, so a QML file that is moved or
// renamed fails when a test opens it and not when the code is built.
const QString kChangePasswordPage = QStringLiteral("qrc:/Qorv/Setting/qml/changepassword/ChangePasswordPage.qml");
const QString kDeviceNameSheet = QStringLiteral("qrc:/Qorv/Setting/qml/devicename/DeviceNameSheet.qml");
const QString kDeviceNamePage = QStringLiteral("qrc:/Qorv/Setting/qml/devicename/DeviceNamePage.qml");
const QString kDisplayConfigPage = QStringLiteral("qrc:/Qorv/Setting/qml/displayconfig/DisplayConfigPage.qml");
const QString kDisplayConfigDetailPage
    = QStringLiteral("qrc:/Qorv/Setting/qml/displayconfig/DisplayConfigDetailPage.qml");
const QString kHistoryVersionPage = QStringLiteral("qrc:/Qorv/Setting/qml/historyversion/HistoryVersionPage.qml");
// The text shown for a password outside 6 to 50 characters. It has to match the page's wording
// exactly, since the tests compare the whole message.
const QString kPasswordRule = QStringLiteral("Mật khẩu phải từ 6 đến 50 ký tự");
} // namespace

// The server and the window serve the whole case, while the session and the routes are set up for
// each test. The router does not open pages in the harness: a test changes the route, then opens
// the matching page itself, and reads the result from the router, the registry, the UI bus or the
// server's recorded requests.
class TestSettingPages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Made anew in init() and released at the end of cleanup(), so that a login in one test does
    // not carry over to the next.
    std::unique_ptr<SessionFixture> fx;
    // Created once by startPageCase() and kept between tests; cleanup() closes only the page in
    // it. It also collects the QML warnings that each test checks at its end.
    std::unique_ptr<PageHarness> ui;

    /// The top route's page, opened with its controller as the navigation stack gives it.
    QQuickItem *openRoute(const QString &url, QSize size = kPhone)
    {
        // There must be a current route, as its entry is used unchecked. Callers therefore
        // navigate first, which also creates the controller handed to the page.
        RouteEntry *top = Router::instance().top();
        return ui->open(url,
            {{QStringLiteral("controller"), QVariant::fromValue(top->controller())},
                {QStringLiteral("routeEntry"), QVariant::fromValue(top)}},
            size);
    }
    // Null while no dialog is open, so callers test the pointer before they read the request. Ask
    // again after each press, because the top dialog may have changed.
    static const DialogRequest *dialog() { return UiBus::instance().topDialog(); }
    // Answers the topmost dialog through the UI bus by the button's name, without a mouse click on
    // the overlay.
    static void press(const QString &button)
    {
        UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), button);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        Router::instance().addRoutes(RoutePageSetting::route());
        UiBus::instance().reset();
        // The harness outlives the test, so warnings left from an earlier one would otherwise fail
        // this one.
        ui->warnings.clear();
    }
    void cleanup()
    {
        // The page goes first, while its controller is still there, so that its bindings don't
        // read an object that the router has already let go.
        ui->close();
        UiBus::instance().reset();
        Router::instance().clear();
        AppSettings::instance().clearOverrides();
        QTest::qWait(20); // the pages' controllers go with the event loop
        // Released after the wait above, so the session is still there while the controllers are
        // being destroyed.
        fx.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // ---- password change ----

    // GIVEN the change forced by a login with the default password, on a phone, WHEN the user
    // types the three passwords (spaces are refused) and presses the button, THEN the main frame
    // opens.
    void forcedChangeOnAPhone()
    {
        QVERIFY(loginAs(QStringLiteral("thungan.giobien"), QStringLiteral("Kant@907"), 101));
        // The true argument marks the change as forced. The page then shows a heading and a cancel
        // button in place of the app bar; messagesShowUnderTheInputs() opens the same route
        // without it and expects the reverse.
        Router::instance().offAllNamed(QStringLiteral("/changePassword"), true);
        QVERIFY(openRoute(kChangePasswordPage));
        QVERIFY(ui->isShown(QStringLiteral("changePasswordPageM")));
        QVERIFY(ui->isShown(QStringLiteral("changePassword_heading")));
        QVERIFY(!ui->isShown(QStringLiteral("changePassword_appBar")));
        QVERIFY(ui->isShown(QStringLiteral("changePassword_cancel")));
        QCOMPARE(ui->item(QStringLiteral("changePassword_account"))->property("text").toString(),
            QStringLiteral("Tài khoản : thungan.giobien"));

        QVERIFY(ui->type(QStringLiteral("changePassword_current"), QStringLiteral("Kant@907")));
        // The input drops the space as it is typed: 11 characters go in and the 10 of CaPhe@2024
        // remain. The confirmation below is typed without a space and must equal what was kept.
        QVERIFY(ui->type(QStringLiteral("changePassword_new"), QStringLiteral("Ca Phe@2024")));
        QCOMPARE(ui->fieldText(QStringLiteral("changePassword_new")), QStringLiteral("CaPhe@2024"));
        QVERIFY(ui->type(QStringLiteral("changePassword_confirm"), QStringLiteral("CaPhe@2024")));
        // Ticks the option that has to arrive as isLogoutAll = true in the request checked below.
        QVERIFY(ui->click(QStringLiteral("changePassword_logoutAll")));
        QVERIFY(ui->click(QStringLiteral("changePassword_submit_button")));
        // Submitting goes through the server before the route changes, so the limit is 10 seconds
        // instead of the usual 5.
        QTRY_COMPARE_WITH_TIMEOUT(SessionFixture::route(), QStringLiteral("/page_builder"), 10000);
        const auto sent = server.requestsTo(QStringLiteral("/api/client/user/change-password"));
        // One press must send the change exactly once.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().jsonObject().value("isLogoutAll"), QJsonValue(true));
        QCOMPARE(sent.first().jsonObject().value("confirmPassword").toString(), QStringLiteral("CaPhe@2024"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void messagesShowUnderTheInputs()
    {
        QVERIFY(loginAs(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"), 101));
        Router::instance().offAllNamed(QStringLiteral("/changePassword"));
        QVERIFY(openRoute(kChangePasswordPage));
        QVERIFY(ui->isShown(QStringLiteral("changePassword_appBar")));
        QVERIFY(!ui->isShown(QStringLiteral("changePassword_cancel")));
        QVERIFY(!ui->isShown(QStringLiteral("changePassword_heading")));
        // Three characters are below the minimum of 6, and the message appears while typing,
        // before anything is submitted.
        QVERIFY(ui->type(QStringLiteral("changePassword_current"), QStringLiteral("abc")));
        QCOMPARE(ui->fieldError(QStringLiteral("changePassword_current")), kPasswordRule);
        QCOMPARE(ui->fieldError(QStringLiteral("changePassword_new")), QString()); // not touched yet
        QVERIFY(ui->type(QStringLiteral("changePassword_new"), QStringLiteral("CaPhe@2024")));
        // Differs from the new password only in its capitals, so the comparison has to be
        // case-sensitive for the message to appear.
        QVERIFY(ui->type(QStringLiteral("changePassword_confirm"), QStringLiteral("caphe@2024")));
        QVERIFY(ui->click(QStringLiteral("changePassword_submit_button")));
        // The submit checks the inputs together: the first message stays and the one for the
        // confirmation is added.
        QCOMPARE(ui->fieldError(QStringLiteral("changePassword_current")), kPasswordRule);
        QCOMPARE(ui->fieldError(QStringLiteral("changePassword_confirm")),
            QStringLiteral("Mật khẩu xác nhận không trùng khớp với mật khẩu mới"));
        // Gives a request sent by mistake time to reach the server; checked at once, the list
        // would be empty either way.
        QTest::qWait(50);
        QVERIFY(server.requestsTo(QStringLiteral("/api/client/user/change-password")).isEmpty());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void forcedCancelGoesToTheLoginPage()
    {
        QVERIFY(loginAs(QStringLiteral("thungan.giobien"), QStringLiteral("Kant@907"), 101));
        Router::instance().offAllNamed(QStringLiteral("/changePassword"), true);
        QVERIFY(openRoute(kChangePasswordPage));
        QVERIFY(ui->click(QStringLiteral("changePassword_cancel_button")));
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/login"));
        // Leaving may send other requests, but a password change must not be among them.
        QVERIFY(server.requests().isEmpty()
            || server.requestsTo(QStringLiteral("/api/client/user/change-password")).isEmpty());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void paneOnADesktop()
    {
        QVERIFY(loginAs(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"), 101));
        Router::instance().offAllNamed(QStringLiteral("/page_builder"));
        // Opened without properties, as a pane and not as a route, so the page must provide its
        // own controller. The route stays /page_builder underneath.
        QVERIFY(ui->open(kChangePasswordPage, {}, kDesktop));
        QVERIFY(ui->isShown(QStringLiteral("changePasswordPageW")));
        QVERIFY(Registry::instance().isRegistered<ChangePasswordCtr>());
        QVERIFY(!ui->isShown(QStringLiteral("changePassword_cancel")));
        QVERIFY(!ui->isShown(QStringLiteral("changePassword_heading")));
        ui->close();
        // The controller belongs to the pane and has to go with it. Its removal may need a turn of
        // the event loop, so the check is repeated.
        QTRY_VERIFY(!Registry::instance().isRegistered<ChangePasswordCtr>());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // ---- device name ----

    // GIVEN the home screen's sheet, WHEN a registered name is typed and taken over, THEN the
    // success dialog's close closes the sheet and the code is stored.
    void deviceNameSheet()
    {
        QVERIFY(loginAs(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"), 101));
        // The sheet is drawn by the overlay of an open window, so a plain divider is opened as the
        // page beneath it.
        QVERIFY(ui->open(QStringLiteral("qrc:/Qorv/Shared/qml/components/QORVDivider.qml")));
        SheetRequest sheet;
        sheet.component = QUrl(kDeviceNameSheet);
        // The sheet is requested through the UI bus and appears only after the event loop has run,
        // hence the repeated check below.
        UiBus::instance().showSheet(sheet);
        QTRY_VERIFY(ui->isShown(QStringLiteral("deviceNameContent")));
        QVERIFY(ui->isShown(QStringLiteral("deviceName_help")));
        QVERIFY(!ui->isShown(QStringLiteral("deviceName_exit")));
        QCOMPARE(ui->item(QStringLiteral("bottomSheet_title"))->property("text").toString(),
            QStringLiteral("Thông tin thiết bị"));
        // The server already knows a device of this name, so submitting leads to a question about
        // taking it over instead of storing it straight away.
        QVERIFY(ui->type(QStringLiteral("deviceName_name"), QStringLiteral("Quầy thu ngân 2")));
        QVERIFY(ui->click(QStringLiteral("deviceName_submit_button")));
        // The condition is evaluated anew on each try, and the null check covers the time before
        // the dialog opens.
        QTRY_VERIFY(dialog() && dialog()->message == QLatin1String("device_usedDeviceNoti"));
        press(QStringLiteral("confirm"));
        // Confirming replaces the question with a notification. The kind is checked because a
        // dialog alone could still be the question.
        QTRY_VERIFY(dialog() && dialog()->kind == QLatin1String("notification"));
        // Only the name was typed; the code 002 comes with the registered device, and it is stored
        // before the notification is closed.
        QCOMPARE(AppInfor::instance().lastCompany()->deviceCode, std::optional<QString>(QStringLiteral("002")));
        press(QStringLiteral("close"));
        // Closing the notification must also close the sheet, which in turn releases the sheet's
        // controller.
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QTRY_VERIFY(!Registry::instance().isRegistered<DeviceNameCtrl>());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void registeredMachine()
    {
        QVERIFY(loginAs(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"), 101));
        // The name and code are set before the route is pushed, so that the controller created for
        // it finds a registered machine and the page opens in its update form.
        AppInfor::instance().lastCompany()->deviceName = QStringLiteral("Quầy thu ngân 1");
        AppInfor::instance().lastCompany()->deviceCode = QStringLiteral("001");
        Router::instance().offAllNamed(QStringLiteral("/page_builder"));
        // Pushed on top of /page_builder, which is where the exit button has to lead back to.
        Router::instance().push(QStringLiteral("/deviceName"));
        QVERIFY(openRoute(kDeviceNamePage, kDesktop));
        QVERIFY(ui->isShown(QStringLiteral("deviceName_appBar")));
        QVERIFY(ui->isShown(QStringLiteral("deviceName_registered")));
        QVERIFY(!ui->isShown(QStringLiteral("deviceName_help")));
        QVERIFY(ui->isShown(QStringLiteral("deviceName_exit")));
        QCOMPARE(ui->item(QStringLiteral("deviceName_submit_label"))->property("text").toString(),
            QStringLiteral("Cập nhật"));
        QCOMPARE(ui->fieldText(QStringLiteral("deviceName_name")), QStringLiteral("Quầy thu ngân 1"));
        QVERIFY(ui->click(QStringLiteral("deviceName_exit")));
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // ---- display configuration ----

    void displayConfigOnAPhone()
    {
        QVERIFY(loginAs(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"), 101));
        Router::instance().offAllNamed(QStringLiteral("/page_builder"));
        Router::instance().push(QStringLiteral("/displayConfig"));
        QVERIFY(openRoute(kDisplayConfigPage));
        QVERIFY(ui->isShown(QStringLiteral("displayConfigPageM")));
        // The list is filled by a reply from the server, so its rows appear some time after the
        // page itself.
        QTRY_VERIFY(ui->isShown(QStringLiteral("displayConfigList_item_KITCHEN")));
        QVERIFY(ui->click(QStringLiteral("displayConfigList_item_KITCHEN_tap")));
        // Compared without retrying: on a phone the tap changes the route at once. The
        // side-by-side layout keeps the route, as displayConfigSideBySide() checks.
        QCOMPARE(SessionFixture::route(), QStringLiteral("/displayConfigDetail"));
        // Taken from the route the tap has just opened. The page opened next is given this same
        // controller, so what is clicked there can be read from it.
        auto *detail = qobject_cast<DisplayConfigDetailCtrl *>(Router::instance().top()->controller());
        QVERIFY(openRoute(kDisplayConfigDetailPage));
        QVERIFY(ui->isShown(QStringLiteral("displayConfigDetail_child_CCB")));
        QVERIFY(ui->isShown(QStringLiteral("displayConfigDetail_child_CCU")));

        QVERIFY(ui->click(QStringLiteral("displayConfigDetail_child_CCB_switch")));
        // Switching CCB off changes the first entry alone; CCU, the second, stays on.
        QCOMPARE(detail->children().actives(), (QList<bool>{false, true}));
        QVERIFY(ui->click(QStringLiteral("displayConfigDetail_child_CCU_rename")));
        QCOMPARE(detail->editingIndex(), 1);
        QTRY_VERIFY(ui->isShown(QStringLiteral("displayConfigItem_input")));
        // The typed text is added to the name already in the input: "Chờ phục vụ" and " bàn" give
        // "Chờ phục vụ bàn". The leading space has to be kept, and the controller follows the
        // typing before anything is saved.
        QVERIFY(ui->type(QStringLiteral("displayConfigItem_input"), QStringLiteral(" bàn")));
        QCOMPARE(detail->children().names().at(1), QStringLiteral("Chờ phục vụ bàn"));
        QVERIFY(ui->click(QStringLiteral("displayConfigDetail_save_button")));
        // The detail page closes only after saving, so by then the request below has been
        // recorded.
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/displayConfig"));
        const auto sent = server.requestsTo(QStringLiteral("/api/client/page/config/update-display_config"));
        QCOMPARE(sent.size(), 1);
        // The value is sent as a string holding the configuration, not as a nested object;
        // toString() would give empty text for an object and the check would fail.
        QVERIFY(sent.first().jsonObject().value("value").toString().contains(QStringLiteral("Chờ phục vụ bàn")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void displayConfigSideBySide()
    {
        QVERIFY(loginAs(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2024"), 101));
        Router::instance().offAllNamed(QStringLiteral("/page_builder"));
        QVERIFY(ui->open(kDisplayConfigPage, {}, kDesktop));
        QVERIFY(ui->isShown(QStringLiteral("displayConfigPageW")));
        // The hint fills the detail side until an entry is chosen.
        QVERIFY(ui->isShown(QStringLiteral("displayConfigDetail_hint")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("displayConfigList_item_HOME")));
        QVERIFY(ui->click(QStringLiteral("displayConfigList_item_HOME_tap")));
        // With both sides in one page the tap selects the entry in place and must not open the
        // detail route.
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QTRY_VERIFY(ui->isShown(QStringLiteral("displayConfigDetail_parent")));
        QVERIFY(!ui->isShown(QStringLiteral("displayConfigDetail_hint")));
        // "Trang chủ" may not be hidden: its switch is disabled.
        QVERIFY(!ui->item(QStringLiteral("displayConfigDetail_parent_switch"))->isEnabled());
        QVERIFY(ui->item(QStringLiteral("displayConfigDetail_child_INVOICE_switch"))->isEnabled());
        // The parent shows no drag handle; only its sub-functions can be reordered.
        QVERIFY(!ui->isShown(QStringLiteral("displayConfigDetail_parent_handle")));

        // Dragging the first sub-function two rows down by its handle.
        auto *detail = Registry::instance().find<DisplayConfigDetailCtrl>();
        QCOMPARE(detail->children().entries().at(0).code, QStringLiteral("BILL_ORDER"));
        QQuickItem *handle = ui->item(QStringLiteral("displayConfigDetail_child_BILL_ORDER_handle"));
        QVERIFY(handle);
        // Mouse events take positions in the window, so the middle of the handle is converted from
        // the item's own coordinates.
        const QPoint start = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        QTest::mousePress(ui->window, Qt::LeftButton, {}, start);
        // Twelve moves of 10 pixels, 10 to 120, instead of one jump: a drag starts only after the
        // pointer has passed a small distance, and the rows are then followed step by step.
        for (int dy = 10; dy <= 120; dy += 10)
            QTest::mouseMove(ui->window, start + QPoint(0, dy));
        QTest::mouseRelease(ui->window, Qt::LeftButton, {}, start + QPoint(0, 120));
        // The entry moves from index 0 to 2 and the two it passes shift up by one, which puts
        // INVOICE at 0. The check is repeated because the new order may settle only after the
        // release.
        QTRY_COMPARE(detail->children().entries().at(2).code, QStringLiteral("BILL_ORDER"));
        QCOMPARE(detail->children().entries().at(0).code, QStringLiteral("INVOICE"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // ---- version history ----

    void versionHistory_data()
    {
        // The window size alone selects the layout; both rows open the same page and expect the
        // same entries.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("layout");
        QTest::newRow("phone") << kPhone << "historyVersionPageM";
        QTest::newRow("desktop") << kDesktop << "historyVersionPageW";
    }
    void versionHistory()
    {
        QFETCH(QSize, size);
        QFETCH(QString, layout);
        // Set before the page opens, because its controller starts loading at once. Without it the
        // page would not read the test server's copy.
        AppSettings::instance().setOverride(
            QStringLiteral("links/versionPage"), server.url(QStringLiteral("/store/apps/tillora-pos")).toString());
        QVERIFY(ui->open(kHistoryVersionPage, {}, size));
        QVERIFY(ui->isShown(layout));
        // Each entry's objectName holds its version, and the entries exist only once the page has
        // been loaded and parsed.
        QTRY_VERIFY(ui->isShown(QStringLiteral("historyVersion_2.6.5")));
        QQuickItem *entry = ui->item(QStringLiteral("historyVersion_2.6.5"));
        // The date and notes items have the same objectName in each entry, so they are looked up
        // inside one entry and not in the whole window.
        QCOMPARE(PageHarness::inside(entry, QStringLiteral("historyVersion_date"))->property("text").toString(),
            QStringLiteral("10/05/2023"));
        // This version has no notes, and its text must be empty rather than a placeholder.
        QCOMPARE(
            PageHarness::inside(entry, QStringLiteral("historyVersion_notes"))->property("text").toString(), QString());
        QQuickItem *first = ui->item(QStringLiteral("historyVersion_2.7.2"));
        QVERIFY(PageHarness::inside(first, QStringLiteral("historyVersion_notes"))
                    ->property("text")
                    .toString()
                    .startsWith(QStringLiteral("- Đồng bộ")));
        QVERIFY(!ui->isShown(QStringLiteral("historyVersionList_empty")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

// Unlike the version history tests, these open windows and send mouse input, so they need a full
// GUI application.
QTEST_MAIN(TestSettingPages)
#include "tst_settingpages.moc"
