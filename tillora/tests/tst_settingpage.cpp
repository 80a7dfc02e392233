// The settings screen as a user drives it, on a phone and a desktop window: the rows, the desktop
// pane and its highlight, logout, and the two hidden gestures with and without the right
// clipboard text (seven taps on the about line, a double tap on the version line). Fails on any
// QML warning.
#include "assets.h"
#include "changepassword/controller/changepasswordctr.h"
#include "env/envswitcher.h"
#include "overlay/diologoverlay.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "qmlwarningguard.h"
#include "routes/routepage.h"
#include "setting/settingctrlimp.h"
#include "tools/envswitchersheet.h"
#include "utils/tapguard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <functional>

#include "settingtesthelpers.h"

#include "startup/qmlmodules.h"

using namespace qorv;
using namespace qorv::test;

// The window and engine are made once and shared, while init() makes a new session, controller and
// page for each test function. Singletons such as UiBus, Router and the clipboard live across
// tests, so init() and cleanup() put them back to a known state.
class TestSettingPage : public QObject
{
    Q_OBJECT

    FakeClock &clock = *new FakeClock(QDateTime(QDate(2024, 5, 15), QTime(9, 0))); // outlives the run's timers
    QQmlEngine m_engine;
    QQuickWindow *m_window = nullptr;
    // Owned by hand: cleanup() deletes it before it lets go of the controller, because the page
    // was given only a raw pointer to that controller.
    QQuickItem *m_page = nullptr;
    std::unique_ptr<SessionFixture> fx;
    std::shared_ptr<FakeOfflineStore> offline;
    std::shared_ptr<SettingCtrlImp> ctrl;

    // Visits a parent before its children and follows the visual tree, so it reaches items by
    // where they are shown, not by which QObject owns them.
    static void walk(QQuickItem *item, const std::function<void(QQuickItem *)> &f)
    {
        f(item);
        for (QQuickItem *c : item->childItems())
            walk(c, f);
    }
    // Gives the first visible match in the whole window, sheets included, or null. isVisible() is
    // also false under a hidden parent, so a hidden layout's items don't count; that is why
    // `!find(...)` can prove a row is not shown.
    QQuickItem *find(const QString &name) const
    {
        QQuickItem *found = nullptr;
        walk(m_window->contentItem(), [&](QQuickItem *i) {
            if (!found && i->objectName() == name && i->isVisible())
                found = i;
        });
        return found;
    }
    QPoint centre(QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // Waits for the item, then clicks its middle. A failed check returns from this helper only, so
    // the calling test function still runs on to its next line.
    void click(const QString &name)
    {
        QQuickItem *item = nullptr;
        // The search is repeated on each try, so `item` is looked up afresh if the row is created
        // late. A width of 0 means it has not been laid out, and its centre would not be a useful
        // place to click.
        QTRY_VERIFY2((item = find(name)) && item->width() > 0, qPrintable(name));
        // Layouts move their items during polish; without this wait the click could land where the
        // row was before.
        QVERIFY(QQuickTest::qWaitForPolish(m_window));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre(item));
    }
    // Sets the window and AppConfig's view size to the same numbers, so that code reading either
    // one sees the same screen. It needs the page from showPage(), whose width it waits for.
    void resize(int w, int h)
    {
        m_window->resize(w, h);
        AppConfig::instance().setViewSize(QSizeF(w, h));
        QTRY_COMPARE(m_window->contentItem()->width(), double(w));
        QTRY_COMPARE(m_page->width(), double(w));
    }
    // Expects the session to be logged in already, since the controller is initialised here.
    // Leaves `m_page` filling the window at the size the window has now.
    void showPage()
    {
        ctrl = makeShared<SettingCtrlImp>();
        finish(ctrl->init());
        QQmlComponent c(&m_engine, QUrl(QStringLiteral("qrc:/Tillora/App/qml/setting/SettingPage.qml")));
        QVERIFY2(c.isReady(), qPrintable(c.errorString()));
        QObject *made
            = c.createWithInitialProperties({{QStringLiteral("controller"), QVariant::fromValue(ctrl.get())}});
        // The cast gives null both when creation failed and when the root is no QQuickItem, so the
        // one check below covers both.
        m_page = qobject_cast<QQuickItem *>(made);
        QVERIFY2(m_page, qPrintable(c.errorString()));
        // The QObject parent settles ownership and the parent item settles where the page is
        // drawn; one does not imply the other.
        m_page->setParent(m_window);
        m_page->setParentItem(m_window->contentItem());
        m_page->setZ(-1); // under the window's overlay
        m_page->setSize(m_window->contentItem()->size());
        // The window outlives the page, so the page is the context object of both connections:
        // they end when cleanup() deletes it and no lambda runs with a null `m_page`.
        connect(m_window->contentItem(), &QQuickItem::widthChanged, m_page,
            [this] { m_page->setSize(m_window->contentItem()->size()); });
        connect(m_window->contentItem(), &QQuickItem::heightChanged, m_page,
            [this] { m_page->setSize(m_window->contentItem()->size()); });
    }
    /// `n` taps on the about line, `gapMs` of the clock apart.
    void aboutTaps(int n, int gapMs)
    {
        QQuickItem *about = find(QStringLiteral("settingRow_about"));
        QVERIFY(about);
        for (int i = 0; i < n; ++i) {
            // The clock moves between taps and not before the first: 7 taps with a gap of 100 put
            // the last one at 600 ms, and a single tap does not move it at all.
            if (i > 0)
                clock.advance(gapMs);
            QTest::mouseClick(m_window, Qt::LeftButton, {}, centre(about), 300); // not a double click
        }
    }
    void doubleTapVersion()
    {
        QQuickItem *version = find(QStringLiteral("settingRow_version_area"));
        QVERIFY(version);
        QTest::mouseDClick(m_window, Qt::LeftButton, {}, centre(version));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Nothing here sets this clock back between tests, so the tests rely on the gaps between
        // taps and not on the time of day.
        Clock::setInstance(&clock);
        qorvtest::installQmlWarningGuard();
        // The style has to be chosen before the first QML that uses Qt Quick Controls is loaded;
        // later calls have no effect.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(Assets::loadTranslations());
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        // Warnings the engine reports go into the same counter that cleanup() compares with 0.
        connect(&m_engine, &QQmlEngine::warnings, this,
            [](const QList<QQmlError> &e) { qorvtest::qmlWarningCount() += int(e.size()); });
        QQmlComponent c(&m_engine);
        // The overlay is part of the window, so sheets and dialogs appear above the page and
        // find() can reach them. The URL passed with the data only serves as its base and its name
        // in messages.
        c.setData("import QtQuick\nimport QtQuick.Window\nimport Qorv.Shared\n"
                  "Window { width: 390; height: 844; visible: true\n"
                  "  Item { id: focusItem; focus: true }\n"
                  "  QORVOverlay { focusReturnTarget: focusItem } }",
            QUrl(QStringLiteral("qrc:/settingpagetest/Window.qml")));
        m_window = qobject_cast<QQuickWindow *>(c.create());
        QVERIFY2(m_window, qPrintable(c.errorString()));
        AppConfig::instance().setViewSize(QSizeF(390, 844));
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void init()
    {
        fx = std::make_unique<SessionFixture>();
        RoutePage::install(Router::instance());
        // The starting route. Tests that expect no navigation compare with this same path
        // afterwards.
        Router::instance().offAllNamed(QStringLiteral("/page_builder"));
        offline = std::make_shared<FakeOfflineStore>();
        Registry::instance().put<BoxDataHive>(offline, {}, true);
        // The panes show their pending page here: the pages of the settings package have tests of
        // their own (and would start their requests).
        for (int pane = 1; pane <= 5; ++pane)
            SettingCtrlImp::setPaneUrl(pane, QUrl(QStringLiteral("qrc:/not-built/pane.qml")));
        // The guard is shared by the whole process; resetting it keeps the last tap of one test
        // from affecting the first tap of the next.
        TapGuard::shared().reset();
        // No request of this test leaves the machine (an address nothing listens on reads as
        // "Production", neither test nor staging).
        EnvSwitcher::setBaseUrl(QStringLiteral("http://127.0.0.1:9"));
        // Text that unlocks neither gesture. The tests of the wrong clipboard text rely on it, and
        // the others replace it before they tap.
        QGuiApplication::clipboard()->setText(QStringLiteral("xin chào"));
        AppConfig::instance().setViewSize(QSizeF(390, 844));
        // These grants and the active HD/CD entry decide the rows: they give the store
        // configuration row on the phone and the store configuration as the default desktop pane.
        loggedIn(*fx, {QStringLiteral("1901"), QStringLiteral("3001")}, {entry(QStringLiteral("HD/CD"), true)});
        showPage();
        // Brings the shared window back to phone size after a desktop test. It comes after
        // showPage() because it waits for the page's width.
        resize(390, 844);
    }
    void cleanup()
    {
        UiBus::instance().reset();
        DioLogOverlay::instance().dismissDebugBtn();
        // The page goes before `ctrl`, or its bindings would be left with a controller that is
        // gone.
        delete m_page;
        m_page = nullptr;
        ctrl.reset();
        Registry::instance().remove<BoxDataHive>({}, true);
        for (int pane = 1; pane <= 5; ++pane)
            SettingCtrlImp::setPaneUrl(pane, {});
        fx.reset();
        // Checked last, so warnings raised while the page is torn down count too. The counter is
        // not set back here, so one warning also fails the tests that follow.
        QCOMPARE(qorvtest::qmlWarningCount().load(), 0);
    }
    void cleanupTestCase()
    {
        // Deleted by hand while the engine, a member of this object, still exists.
        delete m_window;
        EnvSwitcher::setBaseUrl(EnvSwitcher::urlOf(QStringLiteral("Production")));
    }

    void phoneLayout()
    {
        QTRY_VERIFY(find(QStringLiteral("settingPageM")));
        QCOMPARE(find(QStringLiteral("settingAccount_name"))->property("text").toString(), QStringLiteral("minhkhoa"));
        // The row's name is the failure message, so a missing row is named in the test output.
        for (const char *row :
            {"settingRow_configAccount", "settingRow_changeCompany", "settingRow_changePassword",
                "settingRow_storeConfig", "settingRow_displaySetting", "settingRow_hotline", "settingRow_rateUs",
                "settingRow_shareApp", "settingRow_history", "settingRow_version", "settingRow_about", "settingLogout"})
            QVERIFY2(find(QString::fromLatin1(row)), row);
        QVERIFY(!find(QStringLiteral("settingRow_companyManage")));
        // A pane row opens its route on a phone.
        click(QStringLiteral("settingRow_changePassword"));
        // Only the route changes: the page was placed in the window directly and not by the
        // router, so it stays visible for the checks below.
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/changePassword"));
        // The store configuration row follows the display configuration.
        AppInfor::instance().updateDisplayConfig(
            {entry(QStringLiteral("COMPANY"), true, QStringLiteral("Chuỗi cửa hàng"))});
        QTRY_VERIFY(!find(QStringLiteral("settingRow_storeConfig")));
        QTRY_VERIFY(find(QStringLiteral("settingRow_companyManage")));
    }

    void desktopLayoutAndPane()
    {
        // The page already exists in its phone form, so this also tests the switch of layout while
        // it is shown.
        resize(1280, 800);
        QTRY_VERIFY(find(QStringLiteral("settingPageW")));
        QVERIFY(find(QStringLiteral("settingLogout_appBar")));
        QVERIFY(!find(QStringLiteral("settingLogout")));
        QVERIFY(!find(QStringLiteral("settingRow_rateUs")));
        // The default pane: the store configuration (HD/CD active and 1901 granted).
        QTRY_COMPARE(find(QStringLiteral("settingPendingPane_title"))->property("text").toString(),
            tr_(QStringLiteral("config_config")));
        click(QStringLiteral("settingRow_changePassword"));
        QTRY_COMPARE(find(QStringLiteral("settingPendingPane_title"))->property("text").toString(),
            QStringLiteral("Đổi mật khẩu"));
        // #4D2196F3 carries its alpha first: 0x4D is 77 of 255, about 30 % blue over the
        // background.
        QCOMPARE(find(QStringLiteral("settingRow_changePassword"))->property("color").value<QColor>(),
            QColor(QStringLiteral("#4D2196F3")));
        // On the wide window the row changes the pane and leaves the route alone, unlike on the
        // phone.
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        click(QStringLiteral("settingRow_history"));
        QTRY_COMPARE(find(QStringLiteral("settingPendingPane_title"))->property("text").toString(),
            tr_(QStringLiteral("profile_history")));
        // Only the alpha is compared, because the other channels of a fully transparent colour do
        // not show.
        QTRY_COMPARE(find(QStringLiteral("settingRow_changePassword"))->property("color").value<QColor>().alpha(), 0);
    }

    void theChangeOfPasswordPageInThePane()
    {
        // The settings package's own page, made from its URL with the controller of its route.
        SettingCtrlImp::setPaneUrl(2, {});
        // The empty URL set above takes back what init() gave pane 2, and it is set before the
        // click that asks for that pane.
        resize(1280, 800);
        click(QStringLiteral("settingRow_changePassword"));
        QTRY_VERIFY(find(QStringLiteral("changePasswordPage")));
        QVERIFY(!find(QStringLiteral("settingPendingPane")));
        QVERIFY(ctrl->paneController());
        click(QStringLiteral("settingRow_history"));
        QTRY_VERIFY(!find(QStringLiteral("changePasswordPage")));
        QTRY_VERIFY(!Registry::instance().find<ChangePasswordCtr>()); // closed with its pane
    }

    void logoutAsks()
    {
        click(QStringLiteral("settingLogout"));
        QTRY_VERIFY(UiBus::instance().topDialog());
        // The dialog carries the translation key itself, so the key is compared and not a
        // translated text.
        QCOMPARE(UiBus::instance().topDialog()->message, QStringLiteral("profile_logoutTitle"));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
    }

    void sevenTapsWithAnotherClipboardText()
    {
        aboutTaps(7, 100);
        // A sheet that must not appear cannot be polled for, so the event loop gets a short time
        // to open one before the count is read.
        QTest::qWait(20);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        // The seventh tap ends the series even when the clipboard text is wrong: the count is back
        // at 0, not at 7.
        QCOMPARE(find(QStringLiteral("settingRow_about"))->property("count").toInt(), 0);
    }

    void theSeventhTapAfterTheWindow()
    {
        QGuiApplication::clipboard()->setText(AppSettings::instance().text(QStringLiteral("tools/environmentCode")));
        aboutTaps(6, 100);   // 0 .. 0.5 s
        clock.advance(2000); // the seventh 2.5 s after the first
        aboutTaps(1, 0);
        QTest::qWait(20);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        // The late tap starts a new series, so the count is 1. Together with the next test this
        // puts the limit somewhere between 0.6 s, which opens the sheet, and 2.5 s, which does
        // not.
        QCOMPARE(find(QStringLiteral("settingRow_about"))->property("count").toInt(), 1);
    }

    void sevenTapsOpenTheSelectorAndAChoiceLogsOut()
    {
        QGuiApplication::clipboard()->setText(AppSettings::instance().text(QStringLiteral("tools/environmentCode")));
        aboutTaps(7, 100);
        QTRY_VERIFY(find(QStringLiteral("envSwitcherSheet")));
        QCOMPARE(find(QStringLiteral("envSwitcher_current"))->property("text").toString(),
            QStringLiteral("Môi trường: Production"));
        QCOMPARE(UiBus::instance().sheets().first().toMap().value(QStringLiteral("title")).toString(),
            EnvSwitcherSheet::kTitle);
        // A tap outside does not close it.
        QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(UiBus::instance().openSheetCount(), 1);

        click(QStringLiteral("envSwitcher_Staging"));
        QTRY_COMPARE(EnvSwitcher::currentEnv(), QStringLiteral("Staging"));
        QCOMPARE(EnvSwitcher::baseUrl(), EnvSwitcher::urlOf(QStringLiteral("Staging")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        // Another back-end, another session: logged out.
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/login"));
        // The route alone would not prove a logout; the stored token has to be gone as well.
        QVERIFY(!fx->box->containsKey(SessionKeys::token));
    }

    void doubleTapOnTheVersionLine()
    {
        // A single tap does nothing; a double tap with other text neither.
        click(QStringLiteral("settingRow_version_area"));
        doubleTapVersion();
        QTest::qWait(20);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QVERIFY(!DioLogOverlay::instance().shown());

        QGuiApplication::clipboard()->setText(AppSettings::instance().text(QStringLiteral("tools/logViewerCode")));
        // With the right text in place a single tap must still do nothing, so the text and the
        // gesture are tested apart.
        click(QStringLiteral("settingRow_version_area"));
        QTest::qWait(20);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        doubleTapVersion();
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/dio_log"));
        QTRY_VERIFY(DioLogOverlay::instance().shown());
        QCOMPARE(DioLogOverlay::instance().button()->window(), m_window);
        // A second double tap later opens it again.
        Router::instance().back();
        // Half a second of real time keeps the next presses apart from the earlier double tap.
        QTest::qWait(500);
        doubleTapVersion();
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/dio_log"));
    }
};

// The macro creates the application object before the test object, which the QQmlEngine member
// needs.
QTEST_MAIN(TestSettingPage)
#include "tst_settingpage.moc"
