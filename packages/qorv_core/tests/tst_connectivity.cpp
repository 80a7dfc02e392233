/*
 * Drives ConfigTillora with a scripted network and checks the results in the AppConfig flags, the
 * UiBus dialogs and the Router stack. A test calls start(), which installs a fake source and a
 * fake probe, sets the route and connects; later events come from FakeSource::change() or from
 * advancing the fake clock. The objects under test are process-wide singletons, so cleanup()
 * resets them after each test, while the clock and the routes are installed once for the whole
 * class.
 */
#include "platform/connectivity/configtillora.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"

#include <QTest>

using namespace qorv;

namespace {

// current() finishes without suspending, so a coroutine that awaits it goes on within the same
// call and the tests can check the outcome right after start() or change().
class FakeSource final : public ConnectivitySource
{
public:
    ConnectivityKind kind = ConnectivityKind::Wifi;
    QCoro::Task<ConnectivityKind> current() override { co_return kind; }
    void change(ConnectivityKind k)
    {
        // Stored before the signal goes out, so a slot that asks current() gets the kind the
        // signal carries.
        kind = k;
        Q_EMIT changed(k);
    }
};

// Ignores its arguments, counts the requests and gives the preset answer, again without
// suspending.
class FakeProbe final : public TcpProbe
{
public:
    bool reachable = true;
    int calls = 0;
    QCoro::Task<bool> probe(QString, quint16, int) override
    {
        ++calls;
        co_return reachable;
    }
};

} // namespace

class TestConnectivity : public QObject
{
    Q_OBJECT

    FakeClock clock;
    // Non-owning pointers to the fakes that start() moves into ConfigTillora; each start() points
    // them at a new pair.
    FakeSource *source = nullptr;
    FakeProbe *probe = nullptr;

    void start(ConnectivityKind kind, bool reachable, const QString &route)
    {
        auto s = std::make_unique<FakeSource>();
        auto p = std::make_unique<FakeProbe>();
        source = s.get();
        probe = p.get();
        source->kind = kind;
        probe->reachable = reachable;
        auto &w = ConfigTillora::instance();
        w.setSource(std::move(s));
        w.setProbe(std::move(p));
        Router::instance().offAllNamed(route);
        // Comes last: the network kind, the probe's answer and the current route must be in place
        // when the first check runs.
        w.connectTillora();
    }

private Q_SLOTS:
    void initTestCase()
    {
        Clock::setInstance(&clock);
        QStringList names{"/splash_app", "/page_builder", "/login", "/orderView"};
        QList<RouteDef> defs;
        for (const auto &n : names)
            defs.append({n, {}, {}});
        Router::instance().addRoutes(defs);
    }
    void cleanupTestCase() { Clock::setInstance(nullptr); }
    void cleanup()
    {
        ConfigTillora::instance().reset();
        AppConfig::instance().reset();
        UiBus::instance().reset();
        Router::instance().clear();
    }

    void noNetworkOnQuietPagesShowsNoDialog_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("splash") << "/splash_app";
        QTest::newRow("login") << "/login";
        QTest::newRow("frame") << "/page_builder";
    }
    void noNetworkOnQuietPagesShowsNoDialog()
    {
        QFETCH(QString, route);
        start(ConnectivityKind::None, true, route);
        QVERIFY(AppConfig::instance().isOffline());
        QVERIFY(!AppConfig::instance().showOnline());
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        // The probe would have answered true, but without a network it is not asked.
        QCOMPARE(probe->calls, 0);
    }

    void losingTheNetworkOnAWorkingPage()
    {
        start(ConnectivityKind::Wifi, true, QStringLiteral("/orderView"));
        QVERIFY(!AppConfig::instance().isOffline());
        source->change(ConnectivityKind::None);
        QVERIFY(AppConfig::instance().isOffline());
        QCOMPARE(UiBus::instance().openDialogCount(), 1);
        QCOMPARE(UiBus::instance().topDialog()->kind, QStringLiteral("offline"));
        QVERIFY(!UiBus::instance().backOnDialog(UiBus::instance().topDialogId()));
        // The button leaves the page, not the offline state: the stack shrinks to /page_builder,
        // one of the quiet pages, and isOffline() stays true because no network came back.
        UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), QStringLiteral("offline"));
        QCOMPARE(Router::instance().stackNames(), QStringList{"/page_builder"});
        QVERIFY(AppConfig::instance().isOffline());
        QVERIFY(!ConfigTillora::instance().offlineDialogShown());
    }

    void returningNetworkClosesTheDialogAndLightsTheBanner()
    {
        start(ConnectivityKind::Wifi, true, QStringLiteral("/orderView"));
        source->change(ConnectivityKind::None);
        QCOMPARE(UiBus::instance().openDialogCount(), 1);
        source->change(ConnectivityKind::Ethernet);
        QVERIFY(!AppConfig::instance().isOffline());
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        QVERIFY(AppConfig::instance().showOnline());
        // The banner lasts 3000 ms: still lit at 2999, out one millisecond later.
        clock.advance(2999);
        QVERIFY(AppConfig::instance().showOnline());
        clock.advance(1);
        QVERIFY(!AppConfig::instance().showOnline());
    }

    void unreachableHostIsOffline()
    {
        // Connected to a network that cannot reach the back-end (a captive portal).
        start(ConnectivityKind::Wifi, false, QStringLiteral("/page_builder"));
        QVERIFY(AppConfig::instance().isOffline());
        QVERIFY(!AppConfig::instance().showOnline()); // the banner never says "connected" here
    }

    void oneProbeTimerAfterManyChanges()
    {
        start(ConnectivityKind::Wifi, true, QStringLiteral("/page_builder"));
        source->change(ConnectivityKind::Ethernet);
        source->change(ConnectivityKind::Wifi);
        source->change(ConnectivityKind::Mobile);
        // The start and three changes must share one timer. Four timers running side by side would
        // make 12 probes in the three intervals below instead of 3.
        QCOMPARE(clock.pendingTimers(), 1);
        // Taken as a base because connecting and changing the network can probe too.
        const int before = probe->calls;
        clock.advance(ConfigTillora::ProbeIntervalMs * 3);
        QCOMPARE(probe->calls, before + 3);
        // The probe keeps deciding: the host goes away.
        probe->reachable = false;
        clock.advance(ConfigTillora::ProbeIntervalMs);
        QVERIFY(AppConfig::instance().isOffline());
    }

    void checkConnectivityRunsOnlyWithANetwork()
    {
        start(ConnectivityKind::None, true, QStringLiteral("/orderView"));
        // Clears what start() raised on this working page, so the dialog counts below come from
        // checkConnectivity() alone.
        UiBus::instance().reset();
        int ran = 0;
        auto action = [&]() -> QCoro::Task<> {
            ++ran;
            co_return;
        };
        checkConnectivity(action);
        QCOMPARE(ran, 0);
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        // With true as the second argument the action is still dropped, but the user gets a
        // dialog.
        checkConnectivity(action, true);
        QCOMPARE(UiBus::instance().openDialogCount(), 1);
        int other = 0;
        // Without a network the second callable runs in place of the first; ran would otherwise be
        // 2 at the end.
        checkConnectivityFunction(action, [&]() -> QCoro::Task<> {
            ++other;
            co_return;
        });
        QCOMPARE(other, 1);
        // Set without emitting changed, so the action can run only if checkConnectivity() asks the
        // source again instead of relying on the last notification.
        source->kind = ConnectivityKind::Ethernet;
        checkConnectivity(action);
        QCOMPARE(ran, 1);
    }
};

QTEST_GUILESS_MAIN(TestConnectivity)
#include "tst_connectivity.moc"
