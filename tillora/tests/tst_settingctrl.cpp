// The settings screen's controller: which rows show for the permissions, the display configuration
// and the layout, what each row does (guards, routes, panes), logout and the change of store
// against the stand-in back-end.
#include "changepassword/controller/changepasswordctr.h"
#include "env/envswitcher.h"
#include "platform/registry/registry.h"
#include "platform/router/pendingscreen.h"
#include "request/baserequest.h"
#include "routepagesetting.h"
#include "routes/routepage.h"
#include "session/login/routelogin.h"
#include "setting/settingctrlimp.h"
#include "standinbackend.h"
#include "utils/basicfunction.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "settingtesthelpers.h"
#include "testjson.h"

using namespace qorv;
using namespace qorv::test;

namespace {

// Ids in list order, so comparing the result with an expected list checks the order of the rows as
// well as which ones show. A row without an id adds an empty string rather than being skipped.
QStringList ids(const QVariantList &rows)
{
    QStringList out;
    for (const QVariant &r : rows)
        out.append(r.toMap().value(QStringLiteral("id")).toString());
    return out;
}

// The first row with this id, or an empty map when none has it. Reading a key from the empty map
// gives an invalid QVariant, which converts to an empty string and to false.
QVariantMap rowOf(const QVariantList &rows, const QString &id)
{
    for (const QVariant &r : rows) {
        if (r.toMap().value(QStringLiteral("id")) == id)
            return r.toMap();
    }
    return {};
}

// Lists every highlighted row, so comparing with a one-element list also proves that no other row
// is highlighted.
QStringList highlighted(const QVariantList &rows)
{
    QStringList out;
    for (const QVariant &r : rows) {
        if (r.toMap().value(QStringLiteral("highlighted")).toBool())
            out.append(r.toMap().value(QStringLiteral("id")).toString());
    }
    return out;
}

// Dialog buttons are pressed by id while the tests know their labels, so this looks up the id in
// the topmost dialog. A dialog must be open, as it is dereferenced directly. A label that no
// button has gives an empty id.
QString buttonId(const QString &label)
{
    for (const auto &b : UiBus::instance().topDialog()->buttons) {
        if (b.label == label)
            return b.id;
    }
    return {};
}

// View sizes that stand for the two layouts. A test changes the layout by passing one of them to
// AppConfig::setViewSize(), before or after the controller is made.
const QSizeF kPhone(390, 844);
const QSizeF kDesktop(1280, 800);

} // namespace

// One back-end serves the whole class, while the session, the offline store and the starting route
// are set up again for each test. Most of what the tests steer (router, permissions, dialogs, view
// size) sits in singletons, so a test first calls loggedIn(), then makes the controller, then acts
// and reads the singletons back.
class TestSettingCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Held by pointer so that init() and cleanup() can build and destroy the session around each
    // test, not once for the life of the test object.
    std::unique_ptr<SessionFixture> fx;
    // The same object is registered as the BoxDataHive; this second reference lets the tests read
    // its count of clearings.
    std::shared_ptr<FakeOfflineStore> offline;

    // Passes the controller's init() through finish() before handing it out, so the tests look at
    // a started controller. Call it after loggedIn(), so that the start-up meets the session,
    // permissions and display configuration the test wants.
    std::shared_ptr<SettingCtrlImp> make()
    {
        auto ctrl = makeShared<SettingCtrlImp>();
        finish(ctrl->init());
        return ctrl;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(server.start());
        // The address is read from the server only once it has started, and every later request of
        // the class goes there.
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    // Qt Test runs this before each test function and before each row of a data-driven one, so no
    // data row sees the state left by the row before it.
    void init()
    {
        // Tests add scripts and login refusals to the shared server, hence the reset before each
        // of them.
        server.reset();
        fx = std::make_unique<SessionFixture>();
        // The routes are installed before the first navigation. "/page_builder" is then the
        // starting point, and the tests compare against it to show that an action has not
        // navigated.
        RoutePage::install(Router::instance());
        Router::instance().offAllNamed(QStringLiteral("/page_builder"));
        offline = std::make_shared<FakeOfflineStore>();
        // Registered under the base type, so a lookup of BoxDataHive finds the fake. cleanup()
        // removes it with the same type and the same trailing arguments.
        Registry::instance().put<BoxDataHive>(offline, {}, true);
        // The panes show their pending page here: the pages of the settings package have tests of
        // their own (and would start their requests).
        for (int pane = 1; pane <= 5; ++pane)
            SettingCtrlImp::setPaneUrl(pane, QUrl(QStringLiteral("qrc:/not-built/pane.qml")));
        // View size and platform outlive a test: several tests end on the desktop size and
        // supportAndShareRows() installs a platform of its own. Setting both here makes the phone
        // layout and the default platform the starting state.
        AppConfig::instance().setViewSize(kPhone);
        SettingCtrlImp::setPlatform(SettingCtrlImp::defaultPlatform());
    }
    void cleanup()
    {
        // The registry entry and the pane URLs are shared by the whole process, so they are taken
        // back here. A controller held in a test's local variable is already gone by now, and the
        // session is released last.
        Registry::instance().remove<BoxDataHive>({}, true);
        for (int pane = 1; pane <= 5; ++pane)
            SettingCtrlImp::setPaneUrl(pane, {});
        fx.reset();
    }

    void packageInfoAndUser()
    {
        loggedIn(*fx, {}, {});
        const auto ctrl = make();
        QCOMPARE(ctrl->userName(), QStringLiteral("minhkhoa"));
        QVERIFY(ctrl->versionLine().startsWith(QCoreApplication::applicationName() + QLatin1Char(' ')));
        QVERIFY(!ctrl->isLoading());
        QVERIFY(ctrl->aboutSubtitle().startsWith(QStringLiteral("© 2019 - ")));
    }

    // The store section and the default pane, by permissions and display configuration.
    void storeRows_data()
    {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<QList<DisplayConfigModel>>("config");
        QTest::addColumn<QStringList>("rows");
        // The pane a desktop shows before any row is tapped; 0 means none.
        QTest::addColumn<int>("defaultPane");
        // These three rows show in every case below, even with nothing granted: a missing
        // permission does not hide them.
        const QStringList base{
            QStringLiteral("configAccount"), QStringLiteral("changeCompany"), QStringLiteral("changePassword")};
        const QStringList withConfig
            = base + QStringList{QStringLiteral("storeConfig"), QStringLiteral("displaySetting")};
        // Without an active HD/CD, BH/CD or CI/CD entry only storeConfig is missing; the display
        // settings row stays.
        const QStringList withoutConfig = base + QStringList{QStringLiteral("displaySetting")};
        // 1901 alone is not enough for pane 3: the storeConfig row is hidden, so the choice falls
        // to pane 4, which 3001 allows.
        QTest::newRow("no section entry, 3001 granted") << QStringList{QStringLiteral("1901"), QStringLiteral("3001")}
                                                        << QList<DisplayConfigModel>{} << withoutConfig << 4;
        QTest::newRow("no section entry, nothing granted")
            << QStringList{} << QList<DisplayConfigModel>{} << withoutConfig << 0;
        // One active entry shows the row, and with 1901 granted its pane 3 becomes the default.
        QTest::newRow("HD/CD active, 1901 granted")
            << QStringList{QStringLiteral("1901")} << QList<DisplayConfigModel>{entry(QStringLiteral("HD/CD"), true)}
            << withConfig << 3;
        // The row shows although 1901 is refused, so the permission decides the default pane and
        // not the row. With 3 ruled out, 3001 gives 4.
        QTest::newRow("BH/CD active, 1901 refused, 3001 granted")
            << QStringList{QStringLiteral("3001")} << QList<DisplayConfigModel>{entry(QStringLiteral("BH/CD"), true)}
            << withConfig << 4;
        // An inactive HD/CD entry does not cancel the active CI/CD one. Both permissions are
        // granted here, and pane 3 goes before pane 4.
        QTest::newRow("CI/CD active only")
            << QStringList{QStringLiteral("1901"), QStringLiteral("3001")}
            << QList<DisplayConfigModel>{entry(QStringLiteral("HD/CD"), false), entry(QStringLiteral("CI/CD"), true)}
            << withConfig << 3;
        // Inactive entries count the same as absent ones: the row is hidden, and pane 4 is the
        // default in spite of 1901.
        QTest::newRow("all three inactive")
            << QStringList{QStringLiteral("1901"), QStringLiteral("3001")}
            << QList<DisplayConfigModel>{entry(QStringLiteral("HD/CD"), false), entry(QStringLiteral("BH/CD"), false),
                   entry(QStringLiteral("CI/CD"), false)}
            << withoutConfig << 4;
    }
    void storeRows()
    {
        QFETCH(QStringList, granted);
        QFETCH(QList<DisplayConfigModel>, config);
        QFETCH(QStringList, rows);
        QFETCH(int, defaultPane);
        loggedIn(*fx, granted, config);
        // The desktop layout is needed here, since on a phone the pane URL is empty.
        AppConfig::instance().setViewSize(kDesktop);
        const auto ctrl = make();
        QCOMPARE(ids(ctrl->storeRows()), rows);
        // The default pane is not a selection: selectedIndex() stays 0 while effectivePane() gives
        // the pane shown, which is why no row is highlighted.
        QCOMPARE(ctrl->selectedIndex(), 0);
        QCOMPARE(ctrl->effectivePane(), defaultPane);
        QVERIFY(highlighted(ctrl->storeRows()).isEmpty());
        // The default pane shows what it stands for (not built yet: the pending pane names it).
        QCOMPARE(ctrl->paneUrl().isEmpty(), defaultPane == 0);
        if (defaultPane == 3)
            QCOMPARE(ctrl->paneScreen(), QStringLiteral("config_config"));
        if (defaultPane == 4)
            QCOMPARE(ctrl->paneScreen(), QStringLiteral("config_displaySetting"));
    }

    void storeRowFollowsTheDisplayConfiguration()
    {
        loggedIn(*fx, {QStringLiteral("1901")}, {});
        const auto ctrl = make();
        // The spy is attached after the start-up, so signals sent during init() are not counted.
        QSignalSpy rows(ctrl.get(), &SettingCtrl::rowsChanged);
        QVERIFY(!ids(ctrl->storeRows()).contains(QStringLiteral("storeConfig")));
        AppInfor::instance().updateDisplayConfig({entry(QStringLiteral("HD/CD"), true)});
        // At least one signal is asked for, not exactly one, so an update may announce the rows
        // more than once. The next check reads the rows again from the same controller, which has
        // to follow the change without being made anew.
        QVERIFY(rows.count() >= 1);
        QVERIFY(ids(ctrl->storeRows()).contains(QStringLiteral("storeConfig")));
    }

    void companyManagement_data()
    {
        QTest::addColumn<QList<DisplayConfigModel>>("config");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("title");
        QTest::newRow("active") << QList<DisplayConfigModel>{entry(
            QStringLiteral("COMPANY"), true, QStringLiteral("Quản lý chuỗi cửa hàng"))}
                                << true << QStringLiteral("Quản lý chuỗi cửa hàng");
        // An inactive entry hides the row but still supplies a title; only an absent entry leaves
        // the title empty. So visibility has to be read from showCompanyManage(), not from whether
        // there is a title.
        QTest::newRow("inactive") << QList<DisplayConfigModel>{entry(QStringLiteral("COMPANY"), false)} << false
                                  << QStringLiteral("COMPANY");
        QTest::newRow("absent") << QList<DisplayConfigModel>{} << false << QString();
    }
    void companyManagement()
    {
        QFETCH(QList<DisplayConfigModel>, config);
        QFETCH(bool, shown);
        QFETCH(QString, title);
        loggedIn(*fx, {QStringLiteral("2902")}, config);
        const auto ctrl = make();
        QCOMPARE(ctrl->showCompanyManage(), shown);
        QCOMPARE(ctrl->companyManageTitle(), title);
    }

    void billexaRowTitle()
    {
        loggedIn(*fx, {}, {});
        auto ctrl = make();
        QCOMPARE(rowOf(ctrl->storeRows(), QStringLiteral("configAccount")).value(QStringLiteral("title")).toString(),
            QStringLiteral("profile_linkBillexa"));
        // The account is set on the company itself, with no call into the controller. The new
        // title in the next storeRows() shows that the text follows the current company and is not
        // fixed at start-up.
        AppInfor::instance().lastCompany()->billexaAccount = QStringLiteral("giobien@billexa");
        QCOMPARE(rowOf(ctrl->storeRows(), QStringLiteral("configAccount")).value(QStringLiteral("title")).toString(),
            QStringLiteral("profile_connectingSuccess"));
    }

    void applicationRowsByLayout()
    {
        loggedIn(*fx, {}, {});
        const auto ctrl = make();
        QCOMPARE(ids(ctrl->appRows()),
            (QStringList{QStringLiteral("hotline"), QStringLiteral("rateUs"), QStringLiteral("shareApp"),
                QStringLiteral("history")}));
        QCOMPARE(rowOf(ctrl->appRows(), QStringLiteral("hotline")).value(QStringLiteral("title")).toString(),
            QStringLiteral("Hotline: 19001234"));
        // Pane rows carry a chevron on phones only; the change of store on both layouts.
        QVERIFY(rowOf(ctrl->storeRows(), QStringLiteral("changePassword")).value(QStringLiteral("chevron")).toBool());
        // The size changes under a living controller: the same object has to give the shorter list
        // and drop the chevrons of the pane rows.
        AppConfig::instance().setViewSize(kDesktop);
        QCOMPARE(ids(ctrl->appRows()), (QStringList{QStringLiteral("hotline"), QStringLiteral("history")}));
        QVERIFY(!rowOf(ctrl->storeRows(), QStringLiteral("changePassword")).value(QStringLiteral("chevron")).toBool());
        QVERIFY(rowOf(ctrl->storeRows(), QStringLiteral("changeCompany")).value(QStringLiteral("chevron")).toBool());
    }

    // Each guarded row on a phone: granted opens its route, refused says so, offline blocks it.
    void guardedRowsOnAPhone_data()
    {
        QTest::addColumn<QString>("row");
        // The one permission code that opens the row; the test grants nothing else.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("route");
        QTest::newRow("company management")
            << QStringLiteral("companyManage") << QStringLiteral("2902") << QStringLiteral("/company_manage");
        QTest::newRow("e-invoice account")
            << QStringLiteral("configAccount") << QStringLiteral("1801") << QStringLiteral("/configAccount");
        QTest::newRow("store configuration")
            << QStringLiteral("storeConfig") << QStringLiteral("1901") << QStringLiteral("/storeConfig");
        QTest::newRow("display settings")
            << QStringLiteral("displaySetting") << QStringLiteral("3001") << QStringLiteral("/displayConfig");
    }
    void guardedRowsOnAPhone()
    {
        QFETCH(QString, row);
        QFETCH(QString, code);
        QFETCH(QString, route);
        // HD/CD makes the storeConfig row available and COMPANY the company management row, so
        // every row of the table above is one the screen would show.
        const QList<DisplayConfigModel> config{
            entry(QStringLiteral("HD/CD"), true), entry(QStringLiteral("COMPANY"), true)};
        loggedIn(*fx, {}, config);
        const auto ctrl = make();

        // First step: online but without the permission. The refusal must come as a dialog and the
        // route must not move. The dialogs are reset after this step and the next, so each check
        // sees only its own.
        ctrl->tapRow(row);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QCOMPARE(SessionFixture::lastDialog(), BasicFunction::kRefusedMessage);
        UiBus::instance().reset();

        // Second step: the permission is granted but the network is off, so the dialog can only
        // come from the connection check.
        Permissions::instance().apply({code});
        SessionFixture::setNetwork(false);
        ctrl->tapRow(row);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QCOMPARE(UiBus::instance().topDialog()->kind, QStringLiteral("noInternet"));
        UiBus::instance().reset();

        // Third step: with permission and network both present, the same tap opens the route.
        SessionFixture::setNetwork(true);
        ctrl->tapRow(row);
        QCOMPARE(SessionFixture::route(), route);
        // The store configuration route also receives the argument true; for the other rows the
        // argument is not checked.
        if (row == QLatin1String("storeConfig"))
            QCOMPARE(SessionFixture::routeArgument(), QVariant(true));
    }

    void unguardedRowsWorkOffline()
    {
        loggedIn(*fx, {}, {});
        const auto ctrl = make();
        // Nothing is granted and the network is off, the two conditions that block the guarded
        // rows. Both taps must still navigate and open no dialog.
        SessionFixture::setNetwork(false);
        ctrl->tapRow(QStringLiteral("changePassword"));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/changePassword"));
        ctrl->tapRow(QStringLiteral("history"));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/historyVersion"));
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
    }

    void supportAndShareRows()
    {
        loggedIn(*fx, {}, {});
        const auto ctrl = make();
        // A desktop cannot call: "Coming soon".
        ctrl->tapRow(QStringLiteral("hotline"));
        QCOMPARE(SessionFixture::lastDialog(), QStringLiteral("Coming soon"));
        UiBus::instance().reset();
        ctrl->tapRow(QStringLiteral("shareApp"));
        QCOMPARE(SessionFixture::lastDialog(), QStringLiteral("profile_notShareSupport"));
        UiBus::instance().reset();
        // The store review is not available here: nothing happens.
        ctrl->tapRow(QStringLiteral("rateUs"));
        QCOMPARE(UiBus::instance().history().size(), 0);

        // Where the platform can call, the support number is dialled.
        QList<QUrl> launched;
        // Starts from the default platform and replaces only the two calls that matter, so no real
        // dialler is started. The list is captured by reference, so taps must happen while it is
        // alive; init() puts the default platform back for the next test.
        auto platform = SettingCtrlImp::defaultPlatform();
        platform.canLaunch = [](const QUrl &) { return true; };
        platform.launch = [&launched](const QUrl &url) { launched.append(url); };
        SettingCtrlImp::setPlatform(platform);
        ctrl->tapRow(QStringLiteral("hotline"));
        // The URL carries the same digits as the hotline row's title, behind the "tel:" scheme.
        QCOMPARE(launched, QList<QUrl>{QUrl(QStringLiteral("tel:19001234"))});
        QCOMPARE(UiBus::instance().history().size(), 0);
    }

    void desktopPanes()
    {
        // 3001 makes pane 4 the default, and 1801 lets the guarded configAccount row through.
        // changePassword needs no permission.
        loggedIn(*fx, {QStringLiteral("1801"), QStringLiteral("3001")}, {});
        AppConfig::instance().setViewSize(kDesktop);
        const auto ctrl = make();
        QCOMPARE(ctrl->paneScreen(), QStringLiteral("config_displaySetting"));

        ctrl->tapRow(QStringLiteral("changePassword"));
        // The index is the pane's number and not the row's position: changePassword is the third
        // store row but pane 2.
        QCOMPARE(ctrl->selectedIndex(), 2);
        QCOMPARE(highlighted(ctrl->storeRows()), QStringList{QStringLiteral("changePassword")});
        QCOMPARE(ctrl->paneUrl(), SettingCtrlImp::kPendingPane);
        QCOMPARE(ctrl->paneScreen(), QStringLiteral("Đổi mật khẩu"));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder")); // no new route

        ctrl->tapRow(QStringLiteral("configAccount"));
        QCOMPARE(ctrl->selectedIndex(), 1);
        QCOMPARE(highlighted(ctrl->storeRows()), QStringList{QStringLiteral("configAccount")});

        // The version history shows in the pane and highlights no row.
        ctrl->tapRow(QStringLiteral("history"));
        // Pane 5 belongs to an application row, so moving to it must also clear the highlight left
        // on configAccount.
        QCOMPARE(ctrl->selectedIndex(), 5);
        QVERIFY(highlighted(ctrl->storeRows()).isEmpty());
        QCOMPARE(ctrl->paneScreen(), QStringLiteral("profile_history"));

        // On a phone the pane rows open routes and nothing is highlighted.
        AppConfig::instance().setViewSize(kPhone);
        QVERIFY(highlighted(ctrl->storeRows()).isEmpty());
        QVERIFY(ctrl->paneUrl().isEmpty());
    }

    // The panes are the rows that open one: their routes and the names the pending pane shows.
    void panesComeFromTheRows()
    {
        QList<std::tuple<int, QString, QString>> got;
        // The fields are copied into tuples so that one comparison covers numbers, routes, names
        // and order. init() and cleanup() loop over panes 1 to 5, so another pane means extending
        // those loops as well.
        for (const auto &pane : SettingCtrlImp::panes())
            got.append({pane.index, pane.route, pane.screen});
        const QList<std::tuple<int, QString, QString>> expected{
            {1, QStringLiteral("/configAccount"), QStringLiteral("profile_configAccount")},
            {2, QStringLiteral("/changePassword"), QStringLiteral("Đổi mật khẩu")},
            {3, QStringLiteral("/storeConfig"), QStringLiteral("config_config")},
            {4, QStringLiteral("/displayConfig"), QStringLiteral("config_displaySetting")},
            {5, QStringLiteral("/historyVersion"), QStringLiteral("profile_history")},
        };
        QCOMPARE(got, expected);
    }

    // Every row the list can show is one of the table's and a tap on it reaches its entry; an id
    // the table lacks does nothing but say so.
    void everyRowShownIsDispatched_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("phone") << kPhone;
        QTest::newRow("desktop") << kDesktop;
    }
    void everyRowShownIsDispatched()
    {
        QFETCH(QSizeF, size);
        // Both entries are active so that the store configuration and company management rows
        // show; otherwise the comparison with the full table would miss them.
        loggedIn(*fx, {}, {entry(QStringLiteral("HD/CD"), true), entry(QStringLiteral("COMPANY"), true)});
        AppConfig::instance().setViewSize(size);
        const auto ctrl = make();
        QStringList tableIds;
        for (const SettingRow &r : SettingCtrlImp::rows())
            tableIds.append(r.id);
        const QStringList shown = ids(ctrl->storeRows()) + ids(ctrl->appRows());
        // This loop names the unknown id when it fails; the comparison further down then checks
        // order and completeness.
        for (const QString &id : shown)
            QVERIFY2(tableIds.contains(id), qPrintable(id));
        // The table's rows in its order: company management, the store section, the application section.
        QStringList expected = tableIds;
        // Company management is in the table but not in storeRows() or appRows(): it has its own
        // accessor, checked after the comparison.
        expected.removeOne(QStringLiteral("companyManage"));
        if (size == kDesktop) {
            expected.removeOne(QStringLiteral("rateUs"));
            expected.removeOne(QStringLiteral("shareApp"));
        }
        QCOMPARE(shown, expected);
        QVERIFY(ctrl->showCompanyManage());

        // Must come before the tap. Qt Test then swallows the matching warning, and fails the test
        // if it never arrives; the pattern wants the unknown id in quotes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("settings row .*\\\"notARow\\\"")));
        ctrl->tapRow(QStringLiteral("notARow"));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        QCOMPARE(ctrl->selectedIndex(), 0);
    }

    void paneMakesItsPageControllerThroughTheRoute()
    {
        // A page that exists: the pane's controller comes from the route's factory, in the
        // pane's own scope, and goes when another pane opens.
        SettingCtrlImp::setPaneUrl(2, QUrl(QStringLiteral("qrc:/Qorv/Core/qml/pending/PendingPage.qml")));
        loggedIn(*fx, {}, {});
        AppConfig::instance().setViewSize(kDesktop);
        const auto ctrl = make();
        ctrl->selectPane(2);
        QCOMPARE(ctrl->paneUrl(), QUrl(QStringLiteral("qrc:/Qorv/Core/qml/pending/PendingPage.qml")));
        // A QPointer turns null when its object is deleted, so the wait after selectPane(5) can
        // watch the controller go without holding it alive.
        QPointer<QObject> page = ctrl->paneController();
        QVERIFY(page);
        // The change of password's own controller, not the forced change after a login.
        QVERIFY(page->inherits("qorv::ChangePasswordCtr"));
        QVERIFY(!page->property("changePasswordFromLogin").toBool());
        // The pane's controller is also the one a plain registry lookup finds, so a page that
        // looks it up by type gets the same object.
        QCOMPARE(Registry::instance().find<ChangePasswordCtr>(), page.data());
        QCOMPARE(ctrl->paneEntry().value(QStringLiteral("name")).toString(), QStringLiteral("/changePassword"));
        // Opening another pane must release the first one's controller. The check after it retries
        // while events are processed, since the deletion need not be finished when selectPane()
        // returns.
        ctrl->selectPane(5);
        QTRY_VERIFY(!page);
        // Each pane shows its route's page, which the settings package has built.
        const QList<RouteDef> routes = RoutePageSetting::route();
        for (const auto &pane : SettingCtrlImp::panes()) {
            // Panes and routes are matched by route name. The check that one was found comes
            // before the entry is read, and reports the route that is missing.
            const auto def
                = std::find_if(routes.cbegin(), routes.cend(), [&](const RouteDef &d) { return d.name == pane.route; });
            QVERIFY2(def != routes.cend(), qPrintable(pane.route));
            // QFile wants a resource path and not a URL, so a colon goes before the URL's path:
            // "qrc:/a/Page.qml" has the path "/a/Page.qml" and becomes ":/a/Page.qml". The test
            // fails when a page is registered but not built into the resources.
            QVERIFY2(QFile::exists(QLatin1Char(':') + def->page.path()), qPrintable(def->page.toString()));
        }
    }

    void logoutAsksFirst()
    {
        // The granted 0302 serves as a marker: still there after cancelling, gone after the
        // logout.
        loggedIn(*fx, {QStringLiteral("0302")}, {});
        const auto ctrl = make();
        ctrl->logout();
        const DialogRequest *d = UiBus::instance().topDialog();
        QVERIFY(d);
        QCOMPARE(d->kind, QStringLiteral("confirm"));
        QCOMPARE(d->title, QStringLiteral("label_notification"));
        QCOMPARE(d->message, QStringLiteral("profile_logoutTitle"));
        // Cancelling must leave both the route and the permissions as they were.
        UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), buttonId(QStringLiteral("label_cancel")));
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        QVERIFY(Permissions::instance().isGranted(QStringLiteral("0302")));

        ctrl->logout();
        UiBus::instance().pressDialogButton(
            UiBus::instance().topDialogId(), buttonId(QStringLiteral("profile_logout")));
        // The logout may finish after the button press returns, so the route is waited for. Once
        // "/login" is reached, the permissions and the stored token must already be gone.
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/login"));
        QVERIFY(!Permissions::instance().isGranted(QStringLiteral("0302")));
        QVERIFY(!fx->box->containsKey(SessionKeys::token));
    }

    void changeOfStoreOpensThePicker()
    {
        // No permissions are given at login, so the 2902 found at the end can only come from the
        // answer to the change of store.
        loggedIn(*fx, {}, {});
        const auto ctrl = make();
        finish(ctrl->changeCompany());
        QCOMPARE(offline->cleared, 1);
        // The change of store logs in again with the stored user name and password and a null
        // companyId. The companies in the answer become the argument of the picker's route.
        const auto sent = server.requestsTo(QStringLiteral("/api/client/common/authenticate"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().body, J("{'username':'minhkhoa','password':'GioBien@2024','companyId':null}"));
        QCOMPARE(SessionFixture::route(), RouteLogin::selectCompanyRoute);
        const QVariantMap args = SessionFixture::routeArgument().toMap();
        QCOMPARE(args.value(QStringLiteral("fromProfilePage")), QVariant(true));
        const QVariantList companies = args.value(QStringLiteral("companies")).toList();
        QCOMPARE(companies.size(), 2);
        QCOMPARE(companies.at(0).toMap().value(QStringLiteral("id")).toLongLong(), 101);
        QCOMPARE(companies.at(0).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Cà phê Gió Biển"));
        QCOMPARE(companies.at(1).toMap().value(QStringLiteral("id")).toLongLong(), 102);
        // The owner's permissions from the answer are applied.
        QVERIFY(Permissions::instance().isGranted(QStringLiteral("2902")));
        QVERIFY(!ctrl->isLoading());
    }

    void changeOfStoreAfterThePasswordChanged()
    {
        loggedIn(*fx, {}, {});
        // Overwrites the password kept from the login, so the controller repeats the login with an
        // outdated one. The refusal itself is set on the server in the next line and does not
        // depend on what is sent.
        finish(SecureStorage::instance().saveData(SessionKeys::loginPassword, QStringLiteral("cũ-rồi")));
        server.setLoginRefusal(backend::LoginRefusal::Envelope);
        const auto ctrl = make();
        finish(ctrl->changeCompany());
        QCOMPARE(offline->cleared, 1); // deleted before asking, whatever the answer
        QVERIFY(!ctrl->isLoading());
        const DialogRequest *d = UiBus::instance().topDialog();
        QVERIFY(d);
        QCOMPARE(d->message, QStringLiteral("config_messageNotiLogin"));
        // The message alone does not navigate; the user is taken to the login only by pressing its
        // button.
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
        UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), d->buttons.first().id);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/login"));
        // The login replaces the whole stack, so there is no way back to the settings of the old
        // session.
        QCOMPARE(Router::instance().depth(), 1);
    }

    void changeOfStoreWithoutAnAnswer()
    {
        loggedIn(*fx, {}, {});
        // The connection is dropped on every request to this address, so a repeated attempt would
        // get no answer either. The loading state must still end and the screen must stay where it
        // is.
        server.addScript(backend::Script::on("POST", QStringLiteral("/api/client/common/authenticate"))
                             .fault(backend::Fault::DropConnection)
                             .always());
        const auto ctrl = make();
        finish(ctrl->changeCompany());
        QVERIFY(!ctrl->isLoading());
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
    }

    void changeOfStoreOffline()
    {
        loggedIn(*fx, {}, {});
        const auto ctrl = make();
        // The network goes off after the start-up, so only the change of store meets it. The
        // connection is checked before anything else: no offline data is deleted and no request is
        // sent.
        SessionFixture::setNetwork(false);
        finish(ctrl->changeCompany());
        QCOMPARE(UiBus::instance().topDialog()->kind, QStringLiteral("noInternet"));
        QCOMPARE(offline->cleared, 0);
        QVERIFY(server.requestsTo(QStringLiteral("/api/client/common/authenticate")).isEmpty());
    }

    void oneControllerForTheScreen()
    {
        loggedIn(*fx, {}, {});
        // The first lookup has to supply a controller and the second must return the same one. It
        // is taken out of the registry at the end so that it does not live on into later tests.
        SettingCtrl *first = SettingCtrl::lookUp();
        QVERIFY(first);
        QCOMPARE(SettingCtrl::lookUp(), first);
        Registry::instance().remove<SettingCtrl>();
    }
};

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared. The .moc include after it is needed because the Q_OBJECT class is defined in this
// source and not in a header.
QTEST_MAIN(TestSettingCtrl)
#include "tst_settingctrl.moc"
