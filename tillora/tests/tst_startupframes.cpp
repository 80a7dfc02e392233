// The start-up around the window's frames: work waits for the next frame (the next turn when no
// window is on the screen), the work put off by start-up runs once the login page is on the
// screen and never before, a first start opens on the login page, the platform's warm-up warns of
// nothing, the window is made from types compiled ahead, the GUI thread loads the fonts the login
// page draws in before the window is made, the login page's pictures (its fields' icons too) do not
// hold its first frame, and the start-up benchmark's marker reports a frame of its route only.

#include "platform/connectivity/configtillora.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/secure/fallbacksecurestore.h"
#include "platform/secure/memorysecurestore.h"
#include "platform/secure/securestorage.h"
#include "qmlwarningguard.h"
#include "routes/routepage.h"
#include "routewindow.h"
#include "session/appbox/appbox.h"
#include "sessionfixture.h"
#include "splash/splashcontroller.h"
#include "startup/deferredstart.h"
#include "startup/nextframe.h"
#include "startup/platformwarmup.h"
#include "startup/startup.h"
#include "startup/startupprobe.h"
#include "theme/theme.h"
#include "utils/appconfig.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImageReader>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

#include "startup/qmlmodules.h"

using namespace qorv;

namespace {

/// Counts the window's syncs and swaps, on whichever thread they happen.
struct FrameCounts
{
    std::atomic_int syncs = 0;
    std::atomic_int swaps = 0;

    explicit FrameCounts(QQuickWindow *window)
    {
        QObject::connect(
            window, &QQuickWindow::afterSynchronizing, window, [this] { ++syncs; }, Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [this] { ++swaps; }, Qt::DirectConnection);
    }
};

} // namespace

class TestStartupFrames : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    std::unique_ptr<FrameCounts> counts;

    /// The application's window, as main() loads it: compiling starts, the GUI thread loads the
    /// first page's fonts meanwhile, then the window is made.
    void openWindow()
    {
        engine = std::make_unique<QQmlApplicationEngine>();
        Startup::prepareEngine(*engine);
        const QUrl main(QStringLiteral("qrc:/Tillora/App/qml/Main.qml"));
        Startup::startCompilingWindow(*engine, main);
        PlatformWarmup::warmGuiThread(Startup::firstPageFonts());
        Startup::loadWindow(*engine, main);
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        counts = std::make_unique<FrameCounts>(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    /// The (pixel size, weight) of the theme-font texts under `page` shown on the screen that the
    /// first page's fonts leave out.
    static QStringList fontsNotWarmed(QQuickItem *page)
    {
        QStringList missing;
        if (!page)
            return {QStringLiteral("no page")};
        const QList<QFont> warmed = Startup::firstPageFonts();
        const auto isWarmed = [&warmed](const QFont &font) {
            return std::any_of(warmed.begin(), warmed.end(),
                [&font](const QFont &w) { return w.pixelSize() == font.pixelSize() && w.weight() == font.weight(); });
        };
        QList<QQuickItem *> items{page};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeLast();
            if (!item->isVisible())
                continue;
            items << item->childItems();
            const QVariant value = item->property("font");
            if (value.typeId() != QMetaType::QFont)
                continue;
            const auto font = value.value<QFont>();
            if (font.family() != Theme::kFontFamily || isWarmed(font))
                continue;
            const QString entry = QStringLiteral("%1 px weight %2 (%3)")
                                      .arg(font.pixelSize())
                                      .arg(int(font.weight()))
                                      .arg(item->objectName());
            if (!missing.contains(entry))
                missing << entry;
        }
        return missing;
    }

private Q_SLOTS:
    void initTestCase()
    {
        qorvtest::installQmlWarningGuard();
        RoutePage::install(Router::instance());
        SplashController::setStoreFolderForTests(dir.path() + QStringLiteral("/QORV Tillora"));
        SplashController::setSecureStoreForTests(
            std::make_shared<FallbackSecureStore>(std::make_unique<MemorySecureStore>()));
        ConfigTillora::instance().setSource(std::make_unique<test::FakeConnectivity>(ConnectivityKind::None));
    }

    void cleanupTestCase() { QCOMPARE(qorvtest::qmlWarningCount().load(), 0); }

    // ---- the next frame (first, while no window is on the screen) ----

    void withoutAWindowTheWorkRunsOnTheNextTurn()
    {
        QVERIFY(!NextFrame::applicationWindow());
        QObject context;
        int runs = 0;
        NextFrame::afterSwap(&context, [&runs] { ++runs; });
        QCOMPARE(runs, 0); // never inside the call
        QTRY_COMPARE(runs, 1);
        QTest::qWait(50);
        QCOMPARE(runs, 1);
    }

    void nothingRunsOnceItsContextIsGone()
    {
        int runs = 0;
        {
            QObject context;
            NextFrame::afterSwap(&context, [&runs] { ++runs; });
        }
        QTest::qWait(50);
        QCOMPARE(runs, 0);
    }

    // ---- the work put off ----

    void deferredWorkRunsOnceInItsOrder()
    {
        auto &deferred = DeferredStart::instance();
        deferred.clear();
        QStringList ran;
        deferred.defer(QStringLiteral("first"), [&ran] { ran << QStringLiteral("first"); });
        deferred.defer(QStringLiteral("second"), [&ran, &deferred] {
            ran << QStringLiteral("second");
            deferred.defer(QStringLiteral("third"), [&ran] { ran << QStringLiteral("third"); });
        });
        // Put off again under the same name: once, in its first place, the later work.
        deferred.defer(QStringLiteral("first"), [&ran] { ran << QStringLiteral("first again"); });
        QCOMPARE(deferred.pendingNames(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
        QVERIFY(ran.isEmpty());
        deferred.runPending();
        QCOMPARE(ran, (QStringList{QStringLiteral("first again"), QStringLiteral("second"), QStringLiteral("third")}));
        QVERIFY(deferred.pendingNames().isEmpty());
        deferred.runPending();
        QCOMPARE(ran.size(), 3);
    }

    // ---- what the platform loads on workers ----

    void thePlatformWarmupLoadsWhatTheFirstFrameNeedsWithoutAWarning()
    {
        // Asked twice (main, then the registration's image plugins): each part runs once.
        PlatformWarmup::start();
        PlatformWarmup::start();
        PlatformWarmup::startImageFormats();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
        QVERIFY(QImageReader::supportedImageFormats().contains("svg"));
        QVERIFY(!QFontDatabase::families().isEmpty());
        // The graphics driver's part, where there is one, warned of nothing (cleanupTestCase).
        QCOMPARE(qorvtest::qmlWarningCount().load(), 0);
    }

    void theGuiThreadLoadsTheFirstPageFontsInTheirStandIns()
    {
        const QList<QFont> fonts = Startup::firstPageFonts();
        QVERIFY(!fonts.isEmpty());
        PlatformWarmup::warmGuiThread(fonts);
        for (const QFont &font : fonts) {
            // The theme's family, drawn in a stand-in that covers Vietnamese, at the page's size.
            QCOMPARE(font.family(), Theme::kFontFamily);
            const QFontInfo info(font);
            QVERIFY2(Theme::kFontStandIns.contains(info.family()), qPrintable(info.family()));
            QCOMPARE(info.pixelSize(), font.pixelSize());
        }
        QCOMPARE(qorvtest::qmlWarningCount().load(), 0);
    }

    // ---- with the application's window ----

    void theWindowIsMadeFromTypesCompiledAhead()
    {
        // Compiling started before the run registers (as main() does), the window comes whole.
        QQmlApplicationEngine ahead;
        Startup::prepareEngine(ahead);
        const QUrl main(QStringLiteral("qrc:/Tillora/App/qml/Main.qml"));
        Startup::startCompilingWindow(ahead, main);
        Startup::loadWindow(ahead, main);
        QCOMPARE(ahead.rootObjects().size(), 1);
        auto *made = qobject_cast<QQuickWindow *>(ahead.rootObjects().first());
        QVERIFY(made);
        QVERIFY(made->findChild<QQuickItem *>(QStringLiteral("appStack")));
        made->close();
    }

    void workWaitsForAFrameTakenAfterTheCall()
    {
        if (!window)
            openWindow();
        QCOMPARE(NextFrame::applicationWindow(), window);
        QObject context;
        const int syncsBefore = counts->syncs;
        const int swapsBefore = counts->swaps;
        int runs = 0;
        int syncsThen = 0;
        int swapsThen = 0;
        NextFrame::afterSwap(&context, [&] {
            ++runs;
            syncsThen = counts->syncs;
            swapsThen = counts->swaps;
        });
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        QVERIFY(syncsThen > syncsBefore);
        QVERIFY(swapsThen > swapsBefore);
    }

    void theLoginPageIsOnTheScreenBeforeTheDeferredWorkRuns()
    {
        if (!window)
            openWindow();
        auto &deferred = DeferredStart::instance();
        deferred.clear();
        // What the run puts off besides: seen with the page that is then on the screen.
        int swapsAtLogin = -1;
        QStringList pendingAtLogin;
        bool offlineAtLogin = true;
        bool loginPageShown = false;
        int swapsWhenRun = -1;
        QString routeWhenRun;
        deferred.defer(QStringLiteral("probe"), [&] {
            swapsWhenRun = counts->swaps;
            routeWhenRun = Router::instance().currentRoute();
            loginPageShown = test::RouteWindow::find(window->contentItem(), QStringLiteral("loginPage")) != nullptr;
        });
        const auto watch = connect(&Router::instance(), &Router::currentRouteChanged, this, [&] {
            if (Router::instance().currentRoute() == QLatin1String("/login") && swapsAtLogin < 0) {
                swapsAtLogin = counts->swaps;
                pendingAtLogin = deferred.pendingNames();
                offlineAtLogin = AppConfig::instance().isOffline();
            }
        });

        Router::instance().offAllNamed(QStringLiteral("/splash_app"));
        QTRY_COMPARE_WITH_TIMEOUT(Router::instance().currentRoute(), QStringLiteral("/login"), 10000);
        // The login page came with the work still pending: the run's own (the connectivity
        // watcher) and the probe.
        QVERIFY(pendingAtLogin.contains(QStringLiteral("probe")));
        QVERIFY(pendingAtLogin.contains(QStringLiteral("connectivity watcher")));
        QVERIFY(!offlineAtLogin);
        // Then it ran, after a frame of the login page was on the screen.
        QTRY_VERIFY_WITH_TIMEOUT(swapsWhenRun >= 0, 10000);
        QVERIFY(swapsWhenRun > swapsAtLogin);
        QCOMPARE(routeWhenRun, QStringLiteral("/login"));
        QVERIFY(loginPageShown);
        QVERIFY(deferred.pendingNames().isEmpty());
        // Its texts are in the fonts the GUI thread loaded before the window was made.
        const QStringList missing
            = fontsNotWarmed(test::RouteWindow::find(window->contentItem(), QStringLiteral("loginPage")));
        QVERIFY2(
            missing.isEmpty(), qPrintable(QStringLiteral("not in Startup::firstPageFonts: ") + missing.join(u", ")));
        // The watcher did start: with no network the application is offline.
        QTRY_VERIFY(AppConfig::instance().isOffline());
        QTRY_VERIFY(AppBox::box()); // made behind the login page
        disconnect(watch);
    }

    void theFirstPageOfARun_data()
    {
        QTest::addColumn<bool>("storeFolderThere");
        QTest::addColumn<QStringList>("routes");
        QTest::newRow("a first start: the login page at once, no splash") << false << QStringList{"/login"};
        QTest::newRow("a later start: the splash while the store opens")
            << true << QStringList{"/splash_app", "/login"};
    }
    void theFirstPageOfARun()
    {
        QFETCH(bool, storeFolderThere);
        QFETCH(QStringList, routes);
        if (!window)
            openWindow();
        // GIVEN a machine where this run is the first, or one with a store folder
        Router::instance().clear();
        AppBox::setBox(nullptr);
        Registry::instance().reset();
        DeferredStart::instance().clear();
        QTemporaryDir machine;
        const QString folder = machine.path() + QStringLiteral("/QORV Tillora");
        if (storeFolderThere)
            QVERIFY(QDir().mkpath(folder));
        SplashController::setStoreFolderForTests(folder);
        QStringList seen;
        const auto watch = connect(&Router::instance(), &Router::currentRouteChanged, this,
            [&seen] { seen << Router::instance().currentRoute(); });

        // WHEN the run shows its first page
        Startup::showFirstPage();
        QCOMPARE(seen.value(0), routes.first()); // before the call returns
        const int swapsAtFirstPage = counts->swaps;
        auto &storage = SecureStorage::instance();
        // On a first start the remembered login is read once the login page is on the screen.
        QCOMPARE(storage.isHeld(), !storeFolderThere);
        if (!storeFolderThere) {
            QTRY_VERIFY_WITH_TIMEOUT(!storage.isHeld(), 10000);
            QVERIFY(counts->swaps > swapsAtFirstPage);
        }

        // THEN the pages come in their order, and the store is there behind the login page
        QTRY_COMPARE_WITH_TIMEOUT(Router::instance().currentRoute(), QStringLiteral("/login"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(AppBox::box(), 10000);
        disconnect(watch);
        QCOMPARE(seen, routes);
        QVERIFY(QFile::exists(folder + QStringLiteral("/boxes.sqlite3")));
        auto *splash = Registry::instance().find<SplashController>();
        QVERIFY(splash);
        QVERIFY(!splash->failed());
        QTRY_VERIFY(test::RouteWindow::find(window->contentItem(), QStringLiteral("loginPage")));
        QVERIFY(!storage.isHeld());
        QTRY_VERIFY(DeferredStart::instance().pendingNames().isEmpty());
        // Nothing of the run is left to the next row.
        Router::instance().clear();
        AppBox::setBox(nullptr);
        Registry::instance().reset();
    }

    void theLoginPagePicturesAreDecodedOffTheGuiThread_data()
    {
        QTest::addColumn<QString>("within");
        QTest::addColumn<QString>("picture");
        QTest::newRow("the logo") << QString() << "loginLogoImage";
        QTest::newRow("the mobile application's QR code") << QString() << "loginQrCode";
        QTest::newRow("the illustration beside the panel") << QString() << "backgroundIllustration";
        QTest::newRow("the user name field's icon") << QStringLiteral("loginUserName") << "inputTextPrefixIcon";
        QTest::newRow("the password field's icon") << QStringLiteral("loginPassword") << "inputTextPrefixIcon";
    }
    void theLoginPagePicturesAreDecodedOffTheGuiThread()
    {
        QFETCH(QString, within);
        QFETCH(QString, picture);
        if (!window)
            openWindow();
        // GIVEN a first start, the login page on the application's window
        Router::instance().clear();
        AppBox::setBox(nullptr);
        Registry::instance().reset();
        DeferredStart::instance().clear();
        QTemporaryDir machine;
        SplashController::setStoreFolderForTests(machine.path() + QStringLiteral("/QORV Tillora"));
        Startup::showFirstPage();
        QQuickItem *page = test::RouteWindow::find(window->contentItem(), QStringLiteral("loginPage"));
        QVERIFY(page);

        // THEN the picture does not hold the page's first frame, and it does come
        QQuickItem *holder = within.isEmpty() ? page : test::RouteWindow::find(page, within);
        QVERIFY(holder);
        QQuickItem *image = test::RouteWindow::find(holder, picture);
        QVERIFY(image);
        QVERIFY(image->isVisible());
        QVERIFY(image->property("asynchronous").toBool());
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        QVERIFY(image->property("sourceSize").toSize().isValid());

        // Nothing of the run is left to the next row.
        QTRY_VERIFY_WITH_TIMEOUT(AppBox::box(), 10000);
        QTRY_VERIFY(DeferredStart::instance().pendingNames().isEmpty());
        Router::instance().clear();
        AppBox::setBox(nullptr);
        Registry::instance().reset();
    }

    void theFirstPageIsTheOneWhoseTypesAreCompiledWithTheWindow_data()
    {
        QTest::addColumn<bool>("storeFolderThere");
        QTest::addColumn<QString>("page");
        QTest::newRow("a first start") << false << "qrc:/Qorv/Account/qml/login/LoginPage.qml";
        QTest::newRow("a later start") << true << "qrc:/Tillora/App/qml/splash/SplashPage.qml";
    }
    void theFirstPageIsTheOneWhoseTypesAreCompiledWithTheWindow()
    {
        QFETCH(bool, storeFolderThere);
        QFETCH(QString, page);
        QTemporaryDir machine;
        const QString folder = machine.path() + QStringLiteral("/QORV Tillora");
        if (storeFolderThere)
            QVERIFY(QDir().mkpath(folder));
        SplashController::setStoreFolderForTests(folder);
        QCOMPARE(Startup::firstPageFile(), QUrl(page));
        // The file is the page of the route the run shows first.
        const QString route = storeFolderThere ? QStringLiteral("/splash_app") : QStringLiteral("/login");
        bool found = false;
        for (const RouteDef &def : RoutePage::route())
            found = found || (def.name == route && def.page == QUrl(page));
        QVERIFY(found);
    }

    void theMarkerReportsAFrameOfItsRouteOnly()
    {
        if (!window)
            openWindow();
        auto *probe = new StartupProbe(window, QStringLiteral("/report"));
        QSignalSpy shown(probe, &StartupProbe::shown);
        // Frames of the current page are not its route's.
        window->update();
        QTest::qWait(100);
        QCOMPARE(shown.count(), 0);
        const int swapsBefore = counts->swaps;
        Router::instance().push(QStringLiteral("/report"));
        QTRY_COMPARE(shown.count(), 1);
        QVERIFY(counts->swaps > swapsBefore);
        // Once only.
        window->update();
        QTest::qWait(100);
        QCOMPARE(shown.count(), 1);
        delete probe;
    }
};

QTEST_MAIN(TestStartupFrames)
#include "tst_startupframes.moc"
