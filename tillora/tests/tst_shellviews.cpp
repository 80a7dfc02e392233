// The application shell around the pages: the window's start-up rule on Windows, the tap that
// takes the focus from a text field, the splash in its two states and the 24-hour times.

#include "platform/registry/registry.h"
#include "qmlwarningguard.h"
#include "splashcontroller.h"
#include "startup/startup.h"
#include "unfocustap.h"
#include "windowsetup.h"

#include <QFile>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "startup/qmlmodules.h"

using namespace qorv;

namespace {

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

class TestShellViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    int m_warningsBefore = 0;

    QQuickItem *item(const char *name) const { return m_window->findChild<QQuickItem *>(QLatin1String(name)); }

    void openTapPage()
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        Startup::prepareEngine(*m_engine);
        watchWarnings(m_engine.get());
        m_engine->load(QUrl::fromLocalFile(QStringLiteral(TILLORA_TEST_DATA "/TapPage.qml")));
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        item("field1")->forceActiveFocus();
        QVERIFY(item("field1")->hasActiveFocus());
    }

    static void watchWarnings(QQmlEngine *engine)
    {
        QObject::connect(engine, &QQmlEngine::warnings, engine,
            [](const QList<QQmlError> &errors) { qorvtest::qmlWarningCount() += int(errors.size()); });
    }

    void tap(const QPoint &at) { QTest::mouseClick(m_window, Qt::LeftButton, {}, at); }

private Q_SLOTS:
    void initTestCase()
    {
        qorvtest::installQmlWarningGuard();
        Startup::registerApplication();
    }
    void init() { m_warningsBefore = qorvtest::qmlWarningCount(); }
    void cleanup()
    {
        m_window = nullptr;
        m_engine.reset();
        QCOMPARE(qorvtest::qmlWarningCount(), m_warningsBefore);
    }

    // ---- the window on Windows ----

    void windowOptions_data()
    {
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop view") << QSizeF(1280, 800) << QSize(1296, 838);
        QTest::newRow("phone-sized view") << QSizeF(390, 844) << QSize(406, 882);
        QTest::newRow("fractional logical size") << QSizeF(1279.6, 799.4) << QSize(1296, 837);
    }
    void windowOptions()
    {
        QFETCH(QSizeF, view);
        QFETCH(QSize, size);
        const WindowOptions o = WindowSetup::optionsFor(view);
        QCOMPARE(o.size, size);
        // The window never gets smaller than it started.
        QCOMPARE(o.minimumSize, size);
        QVERIFY(o.centred);
    }

    void windowRuleOnlyOnWindows()
    {
#ifdef Q_OS_WIN
        QVERIFY(WindowSetup::appliesHere());
#else
        QVERIFY(!WindowSetup::appliesHere());
#endif
        // Elsewhere the window stays as the view made it.
        QQuickWindow plain;
        plain.resize(1280, 800);
        plain.show();
        WindowSetup::prepare(&plain, false);
        QCOMPARE(plain.windowStates(), Qt::WindowNoState);
        QCOMPARE(plain.minimumSize(), QSize(0, 0));
        QCOMPARE(plain.size(), QSize(1280, 800));

        // On Windows: full screen at the end; left, never smaller than the start size: 1296 x 838
        // with the frame.
        QQuickWindow win;
        win.resize(1280, 800);
        win.show();
        const QMargins frame = win.frameMargins();
        WindowSetup::prepare(&win, true);
        QVERIFY(win.isVisible());
        QVERIFY(win.windowStates() & Qt::WindowFullScreen);
        QCOMPARE(
            win.minimumSize() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()), QSize(1296, 838));
    }

    // ---- the tap that closes the keyboard ----

    void tapOnEmptySpaceClearsTheFocus()
    {
        openTapPage();
        auto *unfocus = m_window->findChild<UnfocusTap *>(QStringLiteral("unfocus"));
        QVERIFY(unfocus);
        QSignalSpy cleared(unfocus, &UnfocusTap::focusCleared);
        tap(QPoint(300, 500));
        QCOMPARE(cleared.count(), 1);
        QVERIFY(!item("field1")->hasActiveFocus());
        QVERIFY(!UnfocusTap::isTextField(m_window->activeFocusItem()));
        // With no field focused a tap changes nothing.
        tap(QPoint(300, 500));
        QCOMPARE(cleared.count(), 1);
    }

    void tapOnEmptySpaceOfAListClearsTheFocus()
    {
        openTapPage();
        tap(QPoint(100, 380)); // under the two rows, inside the list
        QVERIFY(!item("field1")->hasActiveFocus());
        // A row that is no control is no claim either.
        item("field1")->forceActiveFocus();
        tap(QPoint(100, 230));
        QVERIFY(!item("field1")->hasActiveFocus());
    }

    void tapOnAControlActsOnThatControlOnly()
    {
        openTapPage();
        auto *unfocus = m_window->findChild<UnfocusTap *>(QStringLiteral("unfocus"));
        QSignalSpy cleared(unfocus, &UnfocusTap::focusCleared);
        // A button: pressed, and the field keeps its focus (and its keyboard).
        tap(centreOf(item("button")));
        QCOMPARE(m_window->property("pressed").toInt(), 1);
        QCOMPARE(cleared.count(), 0);
        QVERIFY(item("field1")->hasActiveFocus());
        // A control made of a tap handler.
        tap(centreOf(item("tapControl")));
        QCOMPARE(m_window->property("tapped").toInt(), 1);
        QVERIFY(item("field1")->hasActiveFocus());
        // Another field takes the focus itself.
        tap(centreOf(item("field2")));
        QVERIFY(item("field2")->hasActiveFocus());
        // The focused field itself.
        tap(centreOf(item("field2")));
        QVERIFY(item("field2")->hasActiveFocus());
        QCOMPARE(cleared.count(), 0);
    }

    void aDragIsNoTap()
    {
        openTapPage();
        QTest::mousePress(m_window, Qt::LeftButton, {}, QPoint(300, 400));
        QTest::mouseMove(m_window, QPoint(300, 430));
        QTest::mouseMove(m_window, QPoint(300, 460));
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, QPoint(300, 460));
        QVERIFY(item("field1")->hasActiveFocus());
    }

    void theApplicationWindowHasTheTap()
    {
        QQmlApplicationEngine engine;
        Startup::prepareEngine(engine);
        watchWarnings(&engine);
        engine.load(QUrl(QStringLiteral("qrc:/Tillora/App/qml/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        auto *unfocus = window->findChild<UnfocusTap *>();
        QVERIFY(unfocus);
        QCOMPARE(unfocus->window(), window);
        // Not on Windows: a normal window.
        if (!WindowSetup::appliesHere())
            QCOMPARE(window->windowStates(), Qt::WindowNoState);
    }

    // ---- the splash ----

    void splashShowsTheBackgroundAndTheLogo()
    {
        QQuickView view;
        Startup::prepareEngine(*view.engine());
        watchWarnings(view.engine());
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(390, 844);
        view.setSource(QUrl(QStringLiteral("qrc:/Tillora/App/qml/splash/SplashView.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QQuickItem *root = view.rootObject();

        auto *background = root->findChild<QQuickItem *>(QStringLiteral("splashBackground"));
        QCOMPARE(background->property("source").toUrl(),
            QUrl(QStringLiteral("qrc:/packages/qorv_assets/images/background/tillora1.png")));
        QCOMPARE(background->property("status").toInt(), 1);   // Image.Ready: the picture is there
        QCOMPARE(background->property("fillMode").toInt(), 0); // Image.Stretch
        QCOMPARE(background->size(), QSizeF(390, 844));

        auto *logo = root->findChild<QQuickItem *>(QStringLiteral("splashLogo"));
        QCOMPARE(logo->property("source").toUrl(),
            QUrl(QStringLiteral("qrc:/packages/qorv_assets/images/background/pos.png")));
        QCOMPARE(logo->height(), 50.0);
        QCOMPARE(logo->x() + logo->width() / 2, 195.0);
        QCOMPARE(logo->y() + logo->height() / 2, 422.0);
        // Nothing to press while start-up runs.
        QVERIFY(!root->findChild<QQuickItem *>(QStringLiteral("splashFailure"))->isVisible());
        QVERIFY(!root->findChild<QQuickItem *>(QStringLiteral("splashRetry"))->isVisible());
    }

    void splashOfAStoreThatCannotOpen()
    {
        // The store logs why it cannot open; that is expected here, a QML warning is not.
        QLoggingCategory::setFilterRules(QStringLiteral("qorv.*.warning=false"));
        // GIVEN a file where the store's folder should be
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/QORV Tillora");
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SplashController::setStoreFolderForTests(folder);
        SplashController controller;
        QVERIFY(!QCoro::waitFor(controller.initHive()));
        QVERIFY(controller.failed());

        // WHEN the splash page shows it
        QQuickView view;
        Startup::prepareEngine(*view.engine());
        watchWarnings(view.engine());
        view.setInitialProperties({{QStringLiteral("controller"), QVariant::fromValue(&controller)},
            {QStringLiteral("routeEntry"), QVariantMap{}}});
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(390, 844);
        view.setSource(QUrl(QStringLiteral("qrc:/Tillora/App/qml/splash/SplashPage.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QQuickItem *root = view.rootObject();

        // THEN its error and the retry stand under the logo
        auto *error = root->findChild<QQuickItem *>(QStringLiteral("splashError"));
        QVERIFY(error->isVisible());
        QCOMPARE(error->property("text").toString(), controller.errorText());
        auto *retry = root->findChild<QQuickItem *>(QStringLiteral("splashRetry"));
        QVERIFY(retry->isVisible());
        QCOMPARE(retry->property("text").toString(), QStringLiteral("label_tryAgain"));
        auto *logo = root->findChild<QQuickItem *>(QStringLiteral("splashLogo"));
        QVERIFY(retry->mapToScene(QPointF(0, 0)).y() > logo->mapToScene(QPointF(0, logo->height())).y());

        // AND a press on the retry starts over (and fails again while the file is there)
        QSignalSpy state(&controller, &SplashController::startFinished);
        QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(retry));
        QTRY_COMPARE(state.count(), 1);
        QVERIFY(controller.failed());
        SplashController::setStoreFolderForTests({});
        QLoggingCategory::setFilterRules({});
    }

    // ---- times ----

    void timesUseThe24HourForm()
    {
        Startup::applyLocale();
        const QLocale locale;
        QCOMPARE(locale.name(), QStringLiteral("vi_VN"));
        QCOMPARE(locale.toString(QTime(14, 5), QLocale::ShortFormat), QStringLiteral("14:05"));
        QVERIFY(!locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive));
        QVERIFY(!locale.timeFormat(QLocale::LongFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive));
    }
};

QTEST_MAIN(TestShellViews)
#include "tst_shellviews.moc"
