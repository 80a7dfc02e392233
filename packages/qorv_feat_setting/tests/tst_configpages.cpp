// The store-configuration page, its pickers and pattern list, the e-invoice link page and the
// customer search sheet, driven by objectName in a window with the application's overlay, on
// the in-process stand-in back-end; any QML warning fails the test.
#include "assets.h"
#include "configaccount/controller/configaccountctrlimp.h"
#include "platform/tr/tr.h"
#include "qmlwarningguard.h"
#include "sheets/bottomsheetlistsearchcontroller.h"
#include "storeconfig/controller/configctrlimp.h"
#include "utils/tapguard.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>

#include <algorithm>
#include <functional>

#include "settingtesthelpers.h"
#include "testjson.h"

// In a static build nothing else refers to the plugin classes, so the linker would drop them and
// the imports of the QML modules would fail; these macros keep them in.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SettingPlugin)

using namespace qorv;
using namespace qorv::test;
using backend::Script;

namespace {
const QString kStoredPass = QStringLiteral("m0KGg17BGzhR1ASs+ZBKTA=="); // "HoaDon@2024"
const QUrl kConfigPage(QStringLiteral("qrc:/Qorv/Setting/qml/storeconfig/ConfigPage.qml"));
// The last segment is the store id, so it has to agree with the 101 that the tests log in with, or
// the scripts below would match no request.
const QString kConfigPath = QStringLiteral("/api/client/page/config/get-company-configs/101");
const QUrl kAccountPage(QStringLiteral("qrc:/Qorv/Setting/qml/configaccount/ConfigAccountPage.qml"));
} // namespace

// The back-end, the engine and the window last for the whole run, while the session, the page and
// the section list are made anew around each test. The session is declared after the server it
// talks to, so it is also destroyed before it.
class TestConfigPages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SettingSession> s;
    QQmlEngine m_engine;
    // Created without a parent, so the test owns it; cleanupTestCase() deletes it while the engine
    // that made it is still alive.
    QQuickWindow *m_window = nullptr;
    // Owned here too, since a visual parent does not delete its children. Null means no page is
    // shown, and a test that deletes the page itself must set it back to null.
    QQuickItem *m_page = nullptr;
    QList<DisplayConfigModel> m_sections;

    /// Store 101 in the session with the page's sections switched on, and its controller.
    ConfigCtl *configController()
    {
        // Login comes first because the controller loads the configuration of the session's store.
        // The company id shows that the record has arrived, and the second wait lets the load
        // finish, so callers can read and edit at once.
        s->login(101);
        AppInfor::instance().updateDisplayConfig(m_sections);
        auto *c = ConfigCtrlImp::obtain();
        tryCompare([&] { return c->config().comId; }, qint64(101), "c->config().comId");
        tryVerify([&] { return !c->isLoading(); }, "!c->isLoading()");
        return c;
    }

    // Follows the visual tree, not QObject ownership, because delegates and sheet contents hang
    // there. An item is visited before its children.
    static void walk(QQuickItem *item, const std::function<void(QQuickItem *)> &f)
    {
        f(item);
        for (QQuickItem *c : item->childItems())
            walk(c, f);
    }
    static QQuickItem *findIn(QQuickItem *root, const QString &name)
    {
        // The first match in walk order wins and later ones are ignored. isVisible() is the
        // effective state, so an item under a hidden parent is not found, while one that is merely
        // scrolled out of view is. The result is null when nothing matches.
        QQuickItem *found = nullptr;
        walk(root, [&](QQuickItem *i) {
            if (!found && i->objectName() == name && i->isVisible())
                found = i;
        });
        return found;
    }
    QQuickItem *find(const QString &name) const { return findIn(m_window->contentItem(), name); }
    /// Scrolls the list that holds `item` until the item is in the window.
    void reveal(QQuickItem *item)
    {
        // Moves the nearest flickable ancestor and stops there; list views inherit from that class
        // and so count too. An item outside any flickable is left where it is.
        for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable"))
                continue;
            // The position is taken relative to the content item, so it does not depend on the
            // current scroll. With an item at 900, a content height of 1200 and a view of 700,
            // room is 500 and the wanted 820 is cut to 500. Content shorter than the view makes
            // room negative; the inner max turns that into 0, since clamp needs its lower bound
            // not to exceed the upper.
            const double top = item->mapToItem(p->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
            const double room = p->property("contentHeight").toDouble() - p->height();
            p->setProperty("contentY", std::clamp(top - 80, 0.0, std::max(0.0, room)));
            return;
        }
    }
    /// Laid out, drawn, brought into view, then clicked in its middle.
    void click(const QString &name)
    {
        // The lookup sits inside the condition so that each retry searches again. A failed check
        // leaves this helper but not the test that called it, which goes on with its next line
        // although it is already marked as failed.
        QQuickItem *item = nullptr;
        QTRY_VERIFY2((item = find(name)) && item->width() > 0 && item->height() > 0, qPrintable(name));
        // Polishing settles the layout before reveal() reads positions; the second wait does the
        // same after the scroll, before the click point is worked out.
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
        reveal(item);
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, c.toPoint());
    }
    void resize(int w, int h)
    {
        // The window and the application's view size are separate values and must change together:
        // 390x844 gives the phone layout and 1280x800 the pane. The wait is there because a window
        // system may apply a resize later.
        m_window->resize(w, h);
        AppConfig::instance().setViewSize(QSizeF(w, h));
        QTRY_COMPARE(m_window->contentItem()->width(), double(w));
    }
    /// Shows `url` with `controller` (and a route entry) as the window's page.
    void show(const QUrl &url, QObject *controller, QObject *routeEntry = nullptr)
    {
        // The controller is passed as an initial property, so bindings already see it when they
        // first run instead of a null that would raise a warning.
        QQmlComponent c(&m_engine, url);
        QVariantMap props{{QStringLiteral("controller"), QVariant::fromValue(controller)}};
        if (routeEntry)
            props.insert(QStringLiteral("routeEntry"), QVariant::fromValue(routeEntry));
        QObject *made = c.createWithInitialProperties(props, m_engine.rootContext());
        QVERIFY2(made, qPrintable(c.errorString()));
        m_page = qobject_cast<QQuickItem *>(made);
        QQuickItem *holder = findIn(m_window->contentItem(), QStringLiteral("pageHolder"));
        m_page->setParentItem(holder);
        // The size is copied once, not bound, so a test that wants another window size calls
        // resize() before show().
        m_page->setSize(holder->size());
        m_page->forceActiveFocus();
    }
    QString textOf(const QString &name)
    {
        // Waits for the item to exist, not for its text to change; a text expected to change needs
        // QTRY_COMPARE around the call. A missing item reads as an empty string.
        QQuickItem *item = nullptr;
        tryVerify([&] { return (item = find(name)) != nullptr; }, qPrintable(name));
        return item ? item->property("text").toString() : QString();
    }
    /// The editor of a labelled field.
    QQuickItem *editorOf(const QString &field)
    {
        // The inner editor has the same object name in each labelled field, so the search starts
        // from the field instead of the window. It does not wait, and returns null if the field is
        // not there yet.
        QQuickItem *f = find(field);
        return f ? findIn(f, QStringLiteral("inputTextField")) : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The guard goes in before any QML is loaded, so warnings from the setup count as well.
        // The style must likewise be chosen before the first Controls import, as it cannot change
        // afterwards.
        qorvtest::installQmlWarningGuard();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(Assets::loadTranslations());
        SettingSession::startBackend(server);
        Router::instance().addRoutes({{QStringLiteral("/deviceName"), {}, {}}});
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        // Errors reported by the engine go into the same counter as the guard's, which cleanup()
        // compares with 0.
        connect(&m_engine, &QQmlEngine::warnings, this,
            [](const QList<QQmlError> &e) { qorvtest::qmlWarningCount() += int(e.size()); });
        QQmlComponent c(&m_engine);
        // The overlay is declared after the page holder and is therefore stacked above it, which
        // lets sheets cover the page and take its clicks. show() finds the holder by its object
        // name.
        c.setData("import QtQuick\nimport QtQuick.Window\nimport Qorv.Shared\n"
                  "Window { width: 390; height: 844; visible: true\n"
                  "  Item { id: page; objectName: 'pageHolder'; anchors.fill: parent; focus: true }\n"
                  "  QORVOverlay { focusReturnTarget: page } }",
            QUrl(QStringLiteral("qrc:/pagehost.qml")));
        m_window = qobject_cast<QQuickWindow *>(c.create());
        QVERIFY2(m_window, qPrintable(c.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void init()
    {
        s = std::make_unique<SettingSession>(server);
        m_sections = {section(QStringLiteral("HD/CD"), 20), section(QStringLiteral("BH/CD"), 21),
            section(QStringLiteral("CI/CD"), 22)};
        // The guard is shared by the whole process, so a tap from the previous test could
        // otherwise swallow the first one here.
        TapGuard::shared().reset();
        resize(390, 844);
    }
    void cleanup()
    {
        // The page goes first because its bindings use the controller and the session. Open sheets
        // are then closed and waited for, and the session ends last. Checking the counter at the
        // very end also catches warnings raised by this teardown.
        delete m_page;
        m_page = nullptr;
        UiBus::instance().reset();
        QTRY_VERIFY(!find(QStringLiteral("bottomSheet_box")));
        s.reset();
        QCOMPARE(qorvtest::qmlWarningCount().load(), 0);
    }
    void cleanupTestCase() { delete m_window; }

    void phonePageEditsAndSaves()
    {
        auto *c = configController();
        show(kConfigPage, c);
        QVERIFY(find(QStringLiteral("configPageM")));
        QVERIFY(find(QStringLiteral("configAppBar")));
        QTRY_VERIFY(find(QStringLiteral("invoiceSection")));
        QCOMPARE(textOf(QStringLiteral("configRow_taxAuthCodePrefix_value")), QStringLiteral("M1-24-GB001"));
        QCOMPARE(textOf(QStringLiteral("configRow_discountType_value")),
            tr_(QStringLiteral("config_discountByProductAndOderShort")));

        // A picker: the choices, the current one marked; a choice closes it and the row shows it.
        click(QStringLiteral("configRow_discountType_tap"));
        QTRY_VERIFY(find(QStringLiteral("configPickerSheet")));
        QVERIFY(find(QStringLiteral("configPickerSheet_choice_2_check")));
        click(QStringLiteral("configPickerSheet_choice_3_tap"));
        // The sheet has to be gone before the next click, which would otherwise land on it instead
        // of the page.
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QTRY_COMPARE(
            textOf(QStringLiteral("configRow_discountType_value")), tr_(QStringLiteral("config_discountNone")));

        // The selling section unfolds; its switches set the record.
        QVERIFY(!find(QStringLiteral("switch_overStock")));
        click(QStringLiteral("configRow_selling_tap"));
        QTRY_VERIFY(find(QStringLiteral("switch_overStock")));
        // Unfolding is not enough for these two: the gas part stays hidden for this store, and the
        // combine switch appears once voucherApply is on, as the toggle below shows.
        QVERIFY(!find(QStringLiteral("sellingSection_gas")));
        QVERIFY(!find(QStringLiteral("switch_combineVoucherApply")));
        click(QStringLiteral("switch_voucherApply_toggle"));
        QTRY_VERIFY(c->isVoucherApply());
        QCOMPARE(c->config().voucherApply, 1);
        QTRY_VERIFY(find(QStringLiteral("switch_combineVoucherApply")));

        // The printer section lists its five templates once unfolded.
        click(QStringLiteral("configRow_printTemplates_tap"));
        QTRY_VERIFY(find(QStringLiteral("configRow_template_4")));

        click(QStringLiteral("configSave_button"));
        // One request proves that a single press saves once. The session's company must then carry
        // the 3 picked above, so the rest of the application sees the new discount type without
        // another login.
        QTRY_COMPARE(server.requestsTo(QStringLiteral("/api/client/page/config/update-invoice-config")).size(), 1);
        QTRY_COMPARE(AppInfor::instance().lastCompany()->discountType, std::optional<int>(3));
        QCOMPARE(lastShown("snackbar")->text, QStringLiteral("config_configSuccess"));
    }

    void patternListChoosesAPattern()
    {
        auto *c = configController();
        show(kConfigPage, c);
        click(QStringLiteral("configRow_pattern_tap"));
        QTRY_VERIFY(find(QStringLiteral("patternPage_pattern_1")));
        QCOMPARE(find(QStringLiteral("patternPage_pattern_0"))->property("color").value<QColor>(), QColor("#EF4444"));
        QCOMPARE(find(QStringLiteral("patternPage_pattern_1"))->property("color").value<QColor>(), QColor("black"));
        click(QStringLiteral("patternPage_tap_1"));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        // The chosen pattern starts with 2 and so counts as a sales pattern; the invoice type row
        // follows it without being touched.
        QTRY_COMPARE(textOf(QStringLiteral("configRow_pattern_value")), QStringLiteral("2C24MGB"));
        QCOMPARE(textOf(QStringLiteral("configRow_invoiceType_value")), tr_(QStringLiteral("config_invSale")));
        // A sales pattern locks the invoice type: the row opens nothing.
        click(QStringLiteral("configRow_invoiceType_tap"));
        // That nothing opens cannot be polled for, so a sheet is given a moment to appear before
        // the count is read.
        QTest::qWait(50);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
    }

    void tabletPaneHasNoAppBarAndStaysAfterSave()
    {
        resize(1280, 800);
        auto *c = configController();
        show(kConfigPage, c);
        QTRY_VERIFY(find(QStringLiteral("configPageW")));
        QVERIFY(!find(QStringLiteral("configAppBar")));
        QTRY_VERIFY(find(QStringLiteral("configSave"))->width() < 500);
        click(QStringLiteral("configSave_button"));
        QTRY_VERIFY(lastShown("snackbar"));
        QCOMPARE(lastShown("snackbar")->text, QStringLiteral("config_configSuccess"));
        QVERIFY(find(QStringLiteral("configPageW")));
    }

    void pageWhoseConfigurationDidNotLoad_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("layout");
        QTest::newRow("phone") << QSize(390, 844) << "configPageM";
        QTest::newRow("desktop pane") << QSize(1280, 800) << "configPageW";
    }
    // GIVEN the back-end refusing the store's configuration, THEN the page says it did not load,
    // shows none of its values and no Save button; WHEN the retry is pressed, THEN a spinner
    // shows while it loads, then the sections and the Save button.
    void pageWhoseConfigurationDidNotLoad()
    {
        QFETCH(QSize, size);
        QFETCH(QString, layout);
        resize(size.width(), size.height());
        // configController() is of no use here: it waits for a loaded record, and this load is
        // refused. The script has to be in place before the controller is obtained, as that starts
        // the request.
        server.addScript(Script::on("GET", kConfigPath).json(J("{'status':false,'reason':'x'}")));
        s->login(101);
        AppInfor::instance().updateDisplayConfig(m_sections);
        const int warningsBefore = qorvtest::qmlWarningCount();
        auto *c = ConfigCtrlImp::obtain();
        show(kConfigPage, c);
        QTRY_VERIFY(find(layout));
        QTRY_VERIFY(find(QStringLiteral("configBody_loadFailed")));
        // The controller's one warning of the refusal is expected; the view may add none.
        QCOMPARE(qorvtest::qmlWarningCount().load(), warningsBefore + 1);
        // Takes the expected warning off the counter, so cleanup() still passes but fails on any
        // warning raised from here on.
        qorvtest::qmlWarningCount() = warningsBefore;
        QCOMPARE(textOf(QStringLiteral("configBody_loadFailed_message")),
            QStringLiteral("Không tải được dữ liệu. Vui lòng thử lại."));
        QVERIFY(!find(QStringLiteral("configSave")));
        QVERIFY(!find(QStringLiteral("invoiceSection")));
        QVERIFY(!find(QStringLiteral("configRow_discountType_value")));
        QVERIFY(!find(QStringLiteral("configBody_loading")));

        // No body is given, so the usual answer is sent, only 300 ms late; without the delay the
        // spinner could come and go between two polls.
        server.addScript(Script::on("GET", kConfigPath).delay(300));
        click(QStringLiteral("configBody_loadFailed_retry_button"));
        QTRY_VERIFY(find(QStringLiteral("configBody_loading")));
        QVERIFY(!find(QStringLiteral("configSave")));
        QTRY_VERIFY(find(QStringLiteral("invoiceSection")));
        QVERIFY(find(QStringLiteral("configSave")));
        QVERIFY(!find(QStringLiteral("configBody_loadFailed")));
        QVERIFY(!find(QStringLiteral("configBody_loading")));
        QCOMPARE(textOf(QStringLiteral("configRow_taxAuthCodePrefix_value")), QStringLiteral("M1-24-GB001"));
    }

    void linkPageStartsHiddenAndLinks()
    {
        auto company = std::make_shared<LastCompany>();
        company->id = 101;
        company->billexaUrl = QStringLiteral("https://einvoice.example.vn");
        company->billexaPass = kStoredPass;
        s->login(101, company);
        // Both tests that need the form grant this right after login and before they obtain the
        // controller; withoutTheRightNoFormShows() leaves it out.
        Permissions::instance().apply({QStringLiteral("1801")});
        auto *c = ConfigAccountCtrlImp::obtain();
        show(kAccountPage, c);
        QTRY_VERIFY(find(QStringLiteral("configAccountPageM")));
        QVERIFY(find(QStringLiteral("configAccountAppBar")));
        QCOMPARE(textOf(QStringLiteral("configAccount_storedUrl")), QStringLiteral("https://einvoice.example.vn"));

        // The password starts hidden; the eye shows it.
        QQuickItem *password = editorOf(QStringLiteral("configAccount_password"));
        QVERIFY(password);
        QCOMPARE(password->property("text").toString(), QStringLiteral("HoaDon@2024"));
        QCOMPARE(password->property("echoMode").toInt(), 2); // TextInput.Password
        click(QStringLiteral("inputTextEye"));
        QTRY_COMPARE(password->property("echoMode").toInt(), 0);

        // Update with an empty account: the message under the field, nothing sent.
        click(QStringLiteral("configAccount_update_button"));
        QTRY_COMPARE(textOf(QStringLiteral("inputTextError")), tr_(QStringLiteral("configAccount_errorUserName")));
        QVERIFY(server.requestsTo(QStringLiteral("/api/client/common/config/login/billexa")).isEmpty());

        QQuickItem *account = editorOf(QStringLiteral("configAccount_account"));
        QVERIFY(account);
        click(QStringLiteral("configAccount_account"));
        // Key events go to the window's active focus item, so the editor itself must hold the
        // focus before typing starts.
        account->forceActiveFocus();
        for (const char ch : QByteArray("8888000001-001"))
            QTest::keyClick(m_window, ch);
        QTRY_COMPARE(c->account(), QStringLiteral("8888000001-001"));
        // The first press of this button is still fresh in the tap guard; the reset lets the
        // second count without waiting.
        TapGuard::shared().reset();
        click(QStringLiteral("configAccount_update_button"));
        QTRY_COMPARE(server.requestsTo(QStringLiteral("/api/client/common/config/login/billexa")).size(), 1);
        QTRY_COMPARE(
            AppInfor::instance().lastCompany()->billexaAccount.value_or(QString()), QStringLiteral("8888000001-001"));
        // Encrypting the same password under the same key and IV gives the same text, so linking
        // again must leave the stored form unchanged.
        QCOMPARE(AppInfor::instance().lastCompany()->billexaPass, std::optional<QString>(kStoredPass));
    }

    void serviceChoiceFillsThePortal()
    {
        s->login(101);
        Permissions::instance().apply({QStringLiteral("1801")});
        auto *c = ConfigAccountCtrlImp::obtain();
        resize(1280, 800);
        show(kAccountPage, c);
        QTRY_VERIFY(find(QStringLiteral("configAccountPageW")));
        // Embedded: no app bar, no "set up later".
        QVERIFY(!find(QStringLiteral("configAccountAppBar")));
        QVERIFY(!find(QStringLiteral("configAccount_setUpLater")));
        QVERIFY(!find(QStringLiteral("configAccount_header")));
        click(QStringLiteral("configAccount_service"));
        QTRY_VERIFY(find(QStringLiteral("configPickerSheet")));
        // Choice 2 is the third entry of ConfigCollection::listInvoiceService(), counted from 0.
        // Picking it also fills in the portal address and locks that field against typing.
        click(QStringLiteral("configPickerSheet_choice_2_tap"));
        QTRY_COMPARE(c->service(), QStringLiteral("VTE"));
        QQuickItem *url = editorOf(QStringLiteral("configAccount_url"));
        QTRY_COMPARE(url->property("text").toString(), QStringLiteral("https://vte-einvoice.example.vn"));
        QVERIFY(url->property("readOnly").toBool());
        QCOMPARE(editorOf(QStringLiteral("configAccount_service"))->property("text").toString(),
            tr_(QStringLiteral("config_invoiceServiceVTE")));
    }

    void withoutTheRightNoFormShows()
    {
        s->login(101);
        auto refused = makeShared<ConfigAccountCtrlImp>(false);
        show(kAccountPage, refused.get());
        QTRY_VERIFY(find(QStringLiteral("configAccountPageM")));
        QVERIFY(!find(QStringLiteral("configAccountForm")));
        QVERIFY(!find(QStringLiteral("configAccount_update")));
        // The controller is local to this test and is gone before cleanup() runs, so the page
        // bound to it must be deleted first. The null keeps cleanup() from deleting it twice.
        delete m_page;
        m_page = nullptr;
    }

    void customerSheetListsAndHandsBack()
    {
        s->login(101);
        std::optional<warehouse::CustomerResponse> result;
        bool done = false;
        // A coroutine lambda reads its captures through the lambda object, so it is kept in a
        // named variable that outlives the suspended call; a temporary would leave the references
        // dangling.
        const auto open = [&]() -> QCoro::Task<> {
            result = co_await BottomSheetListSearchController::open(QStringLiteral("rsInoutward_supplier"), 3);
            done = true;
        };
        // The task is not awaited: it runs up to the open sheet and returns, and the event loop
        // inside the QTRY checks carries it on. Waiting for done also keeps the captured locals
        // alive until it has finished.
        open();
        QTRY_VERIFY(find(QStringLiteral("bottomSheetListSearch_name_0")));
        QCOMPARE(textOf(QStringLiteral("bottomSheet_title")), tr_(QStringLiteral("rsInoutward_supplier")));
        QCOMPARE(textOf(QStringLiteral("bottomSheetListSearch_name_0")),
            QStringLiteral("Công ty TNHH Cà phê Tây Nguyên Xanh"));
        click(QStringLiteral("bottomSheetListSearch_tap_0"));
        QTRY_VERIFY(done);
        QVERIFY(result);
        QCOMPARE(result->id, qint64(5));
    }
};

QTEST_MAIN(TestConfigPages)
#include "tst_configpages.moc"
