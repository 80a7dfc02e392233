// The main frame: which tabs the bar shows, their labels and badge, the jump to Settings when the
// display configuration changes, the tab actions and their guards, the start and the exit guard.
#include "assets.h"
#include "platform/clock/clock.h"
#include "print/printsetting.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"

#include "frametesthelpers.h"
#include "testjson.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::test;

namespace {

// Without a name the entry's display name stays a null string, and the tab then keeps its default
// label: "BILL+" is expected to read "label_bill".
DisplayConfigModel entry(const QString &code, bool active, const QString &name = {})
{
    DisplayConfigModel e;
    e.code = code;
    e.active = active;
    e.displayName = name;
    return e;
}

/// "BILL+" active, "BILL-" inactive, "BILL=Hoá đơn" active and named.
QList<DisplayConfigModel> entries(const QStringList &specs)
{
    QList<DisplayConfigModel> list;
    for (const QString &s : specs) {
        // The "=" is looked for before the sign, so a named spec is active whatever its last
        // character is. "HOME= " gives code HOME with a name of one space, which the blank-name
        // row of tabs_data() relies on. Only the first two parts are read, so a name can't hold
        // "=" itself.
        if (s.contains(QLatin1Char('='))) {
            const auto parts = s.split(QLatin1Char('='));
            list << entry(parts.at(0), true, parts.at(1));
        } else {
            // The last character is cut off whether or not it is a sign: "BILL-" gives BILL,
            // inactive, but a bare "BILL" would give "BIL", also inactive. Write the sign in each
            // unnamed spec.
            list << entry(s.chopped(1), s.endsWith(QLatin1Char('+')));
        }
    }
    return list;
}

// Keys come back in row order, so one comparison checks which tabs are there, how many, and their
// order.
QStringList keysOf(const FrameTabModel *tabs)
{
    QStringList keys;
    for (int i = 0; i < tabs->count(); ++i)
        keys << tabs->keyAt(i);
    return keys;
}

// Labels are read through data() with the label role, the way a view reads them, so the role
// handling is tested along with the text.
QStringList labelsOf(const FrameTabModel *tabs)
{
    QStringList labels;
    for (int i = 0; i < tabs->count(); ++i)
        labels << tabs->data(tabs->index(i), FrameTabModel::LabelRole).toString();
    return labels;
}

/// Records what the frame's start asked of printing.
class RecordingPrintSetting final : public PrintSetting
{
public:
    // Counts runs of initPrintConfig(), so a test can tell a single load from a repeated one.
    int configLoads = 0;
    // Succeeds at once without touching a printer.
    QCoro::Task<bool> initPrint() override { co_return true; }
    QCoro::Task<> initPrintConfig() override
    {
        ++configLoads;
        co_return;
    }
};

} // namespace

class TestFrame : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Declared after the server and therefore destroyed before it, should cleanup() not have
    // emptied it already.
    std::unique_ptr<FrameSession> session;

    /// A frame over a session whose display configuration is `specs` and whose permissions are
    /// all granted but `refused`.
    PageBuilderController *frameWith(const QStringList &specs, const QStringList &refused = {})
    {
        QStringList granted;
        // Starting from the known codes means a test names just what it refuses. A refused code
        // that isn't among them has no effect.
        for (const QString &c : Permissions::knownCodes()) {
            if (!refused.contains(c))
                granted << c;
        }
        // Permissions go in before the configuration because the tabs depend on both: an active
        // KITCHEN entry gives a Notification tab only when 1301 is granted.
        Permissions::instance().apply(granted);
        AppInfor::instance().updateDisplayConfig(entries(specs));
        // A new configuration moved the frame to Settings; the tests start from Home.
        FrameSession::frame()->changePage(0);
        // The frame belongs to its route, so this pointer is good only until a test replaces the
        // route.
        return FrameSession::frame();
    }

private Q_SLOTS:
    void initTestCase()
    {
        Assets::loadTranslations();
        QVERIFY(server.start());
        // The address is taken from the server after it has started, and before init() sends the
        // first login.
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }
    void init()
    {
        server.reset();
        session = std::make_unique<FrameSession>();
        QVERIFY(session->login(cafeOwner()));
        // The login leaves its own UI history and requests behind. Both are cleared so that a
        // later check, such as one toast or one count request, sees only what the test itself
        // caused.
        UiBus::instance().clearHistory();
        server.clearRequests();
    }
    void cleanup()
    {
        session.reset();
        // twoPressExit() installs a clock that is a local of that test, so the instance is cleared
        // before the next test runs.
        Clock::setInstance(nullptr);
        UiBus::instance().reset();
    }

    void oneControllerPerFrame()
    {
        auto *frame = FrameSession::frame();
        QVERIFY(frame);
        QCOMPARE(Router::instance().top()->controller(), frame);
        QCOMPARE(frame->tabIndex(), 0);
        QVERIFY(FrameSession::home());
        QCOMPARE(frame->homeController(), FrameSession::home());
        // The start may still be running when the login returns, so this keeps the event loop
        // going until the flag is set.
        QTRY_VERIFY(frame->isStarted());
        // Logout goes to "/login": the frame's controllers go with its route.
        Router::instance().offAllNamed(QStringLiteral("/login"));
        QVERIFY(!FrameSession::frame());
        QVERIFY(!FrameSession::home());
    }

    // Home and Settings appear in each row, first and last. Bill needs an active BILL entry;
    // Notification needs an active KITCHEN entry and permission 1301. Entry codes and tab keys
    // differ: KITCHEN stands behind "notification" and INVOICE_CONFIG names "settings".
    void tabs_data()
    {
        QTest::addColumn<QStringList>("config");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("labels");
        const QStringList two{"home", "settings"};
        const QStringList twoLabels{"label_home", "label_setting"};
        QTest::newRow("neither BILL nor KITCHEN") << QStringList{"HOME+"} << QStringList() << two << twoLabels;
        QTest::newRow("BILL inactive") << QStringList{"BILL-"} << QStringList() << two << twoLabels;
        QTest::newRow("BILL active") << QStringList{"BILL+"} << QStringList() << QStringList{"home", "bill", "settings"}
                                     << QStringList{"label_home", "label_bill", "label_setting"};
        QTest::newRow("KITCHEN active, 1301 granted")
            << QStringList{"KITCHEN+"} << QStringList() << QStringList{"home", "notification", "settings"}
            << QStringList{"label_home", "label_notification", "label_setting"};
        QTest::newRow("KITCHEN active, 1301 refused")
            << QStringList{"KITCHEN+"} << QStringList{"1301"} << two << twoLabels;
        QTest::newRow("KITCHEN inactive") << QStringList{"KITCHEN-"} << QStringList() << two << twoLabels;
        // Three tabs take their entry's name, but Notification keeps its default label although
        // its KITCHEN entry is named "Pha chế".
        QTest::newRow("all four, named by their entries")
            << QStringList{"HOME=Tổng quan", "BILL=Hoá đơn", "KITCHEN=Pha chế", "INVOICE_CONFIG=Thiết lập"}
            << QStringList() << QStringList{"home", "bill", "notification", "settings"}
            << QStringList{"Tổng quan", "Hoá đơn", "label_notification", "Thiết lập"};
        // A name of one space counts as no name, so Home doesn't end up with an invisible label.
        QTest::newRow("a blank name keeps the default label")
            << QStringList{"HOME= ", "BILL+"} << QStringList() << QStringList{"home", "bill", "settings"}
            << QStringList{"label_home", "label_bill", "label_setting"};
    }
    void tabs()
    {
        QFETCH(QStringList, config);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, labels);
        auto *frame = frameWith(config, refused);
        // The tester checks the model's own consistency and reports a broken rule as a failure of
        // this test.
        QAbstractItemModelTester tester(frame->tabs(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(keysOf(frame->tabs()), keys);
        QCOMPARE(labelsOf(frame->tabs()), labels);
        // Settings is the last tab, so its index follows the number of keys: 1 with two tabs, 3
        // with four.
        QCOMPARE(PageBuilderController::settingsIndex(), int(keys.size()) - 1);
    }

    // The model has to insert and remove single rows. A reset would give the right keys too, but
    // would make a view rebuild all its tabs, so the signals are checked as well as the result.
    void tabsChangeOneByOne()
    {
        auto *frame = frameWith({"BILL+", "KITCHEN+"});
        QAbstractItemModelTester tester(frame->tabs(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removed(frame->tabs(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(frame->tabs(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(frame->tabs(), &QAbstractItemModel::modelReset);
        AppInfor::instance().updateDisplayConfig(entries({"BILL-", "KITCHEN+"}));
        QCOMPARE(keysOf(frame->tabs()), QStringList({"home", "notification", "settings"}));
        QCOMPARE(removed.size(), 1);
        // Argument 1 of rowsRemoved is the first row removed. Bill stands at row 1, right after
        // Home.
        QCOMPARE(removed.first().at(1).toInt(), 1);
        AppInfor::instance().updateDisplayConfig(entries({"BILL+", "KITCHEN+"}));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 1);
        QCOMPARE(reset.size(), 0);
    }

    void settingsIndexAfterDisplayConfigChange()
    {
        auto *frame = frameWith({"BILL+", "KITCHEN+"});
        // Made after frameWith(), so the moves of the setup aren't counted.
        QSignalSpy moved(frame, &PageBuilderController::tabIndexChanged);
        // With both entries active the rows are home 0, bill 1, notification 2, settings 3.
        frame->changePage(3);
        QCOMPARE(frame->tabs()->keyAt(frame->tabIndex()), QStringLiteral("settings"));
        // The display editor hides the Bill tab while the user is on Settings: 3 -> 2.
        AppInfor::instance().updateDisplayConfig(entries({"BILL-", "KITCHEN+"}));
        QCOMPARE(frame->tabIndex(), 2);
        QCOMPARE(frame->tabs()->keyAt(frame->tabIndex()), QStringLiteral("settings"));
        // Then the Notification tab goes too: 2 -> 1.
        AppInfor::instance().updateDisplayConfig(entries({"BILL-", "KITCHEN-"}));
        QCOMPARE(frame->tabIndex(), 1);
        QCOMPARE(frame->tabs()->keyAt(1), QStringLiteral("settings"));
        // Tabs coming back before it move Settings on: 1 -> 3.
        AppInfor::instance().updateDisplayConfig(entries({"BILL+", "KITCHEN+"}));
        QCOMPARE(frame->tabIndex(), 3);
        // One signal for each move: 0 to 3, 3 to 2, 2 to 1, 1 to 3. The index changes even though
        // the user stays on Settings, because the rows before it come and go.
        QCOMPARE(moved.size(), 4);
        // An empty configuration is ignored.
        frame->changePage(0);
        // What is ignored is the jump to Settings: the frame stays on Home. The bar itself does
        // follow, falling from four tabs to Home and Settings.
        AppInfor::instance().updateDisplayConfig({});
        QCOMPARE(frame->tabIndex(), 0);
        QCOMPARE(frame->tabs()->count(), 2);
    }

    // The badge is empty at 0 and capped above 99: 99 is still written out, 100 is the first count
    // to read "99+".
    void badge_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("badge");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("one") << 1 << "1";
        QTest::newRow("99") << 99 << "99";
        QTest::newRow("100") << 100 << "99+";
        QTest::newRow("250") << 250 << "99+";
    }
    void badge()
    {
        QFETCH(int, count);
        QFETCH(QString, badge);
        QCOMPARE(PageBuilderController::badgeText(count), badge);
        auto *frame = frameWith({"BILL+", "KITCHEN+"});
        QSignalSpy changed(frame->tabs(), &QAbstractItemModel::dataChanged);
        AppInfor::instance().setCountNoti(count);
        const auto *tabs = frame->tabs();
        // Row 2 is Notification here because Bill takes row 1.
        QCOMPARE(tabs->data(tabs->index(2), FrameTabModel::BadgeRole).toString(), badge);
        // Only the Notification item carries the count.
        QCOMPARE(tabs->data(tabs->index(0), FrameTabModel::BadgeRole).toString(), QString());
        QCOMPARE(tabs->data(tabs->index(1), FrameTabModel::BadgeRole).toString(), QString());
        // The count is expected to be 0 already, so setting 0 signals nothing. Any other count
        // gives exactly one dataChanged.
        QCOMPARE(changed.size(), count == 0 ? 0 : 1);
    }

    void notificationCount()
    {
        // Store 101 has 3 unread notifications.
        auto *frame = FrameSession::frame();
        // Starting from 0 means the 3 below can only come from the server's answer.
        AppInfor::instance().setCountNoti(0);
        finish(frame->notificationCount());
        QCOMPARE(AppInfor::instance().countNoti(), 3);
        QCOMPARE(server.requestsTo(QStringLiteral("/api/client/page/notification/count-unread")).size(), 1);

        // A failed request leaves the count as it was; so does the server's refusal.
        server.addScript(
            backend::Script::on("GET", QStringLiteral("/api/client/page/notification/count-unread")).status(500));
        finish(frame->notificationCount());
        QCOMPARE(AppInfor::instance().countNoti(), 3);
        UiBus::instance().reset();
        // The data is null here as in the last case; the status tells them apart. A false status
        // keeps the count at 3, a true one sets it to 0.
        server.addScript(backend::Script::on("GET", QStringLiteral("/api/client/page/notification/count-unread"))
                             .json(J("{'status':false,'reason':'Lỗi','message':[],'data':null}")));
        finish(frame->notificationCount());
        QCOMPARE(AppInfor::instance().countNoti(), 3);
        // An answer without data reads as none unread.
        server.addScript(backend::Script::on("GET", QStringLiteral("/api/client/page/notification/count-unread"))
                             .json(J("{'status':true,'reason':'','message':[],'data':null}")));
        finish(frame->notificationCount());
        QCOMPARE(AppInfor::instance().countNoti(), 0);
    }

    // Permission 0702 guards opening the Bill tab. The check comes before any work on the bills
    // list, so a refused tap leaves no call on the neighbours and the frame stays on Home.
    void billTabRefused()
    {
        auto *frame = frameWith({"BILL+"}, {"0702"});
        auto *fake = session->installNeighbours();
        finish(frame->tapTab(1));
        QCOMPARE(frame->tabIndex(), 0);
        QCOMPARE(dialogs(), QStringList{BasicFunction::kRefusedMessage});
        // Pins the wording itself; the comparison above would follow the constant if its text
        // changed.
        QCOMPARE(UiBus::instance().topDialog()->message, QStringLiteral("Bạn không có quyền truy cập chức năng này"));
        QVERIFY(fake->calls.isEmpty());
    }

    void billTabOnlineWaitsForTheRefresh()
    {
        auto *frame = frameWith({"BILL+"});
        auto *fake = session->installNeighbours();
        // Keeps the refresh pending until refreshDone is resolved, so the state in the middle of
        // the switch can be checked.
        fake->holdRefresh = true;
        // Not finish(tapTab(1)): that would wait for a refresh which only this test can release, a
        // few lines down.
        frame->bottomTapped(1);
        // The list has to be registered before the count and the refresh can reach it.
        QCOMPARE(fake->calls, QStringList({"findOrRegisterOrderView", "fetchOfflineOrderCount", "refreshOrders"}));
        QCOMPARE(frame->tabIndex(), 0);
        fake->refreshDone.resolve(true);
        // Checked without waiting: resolving the refresh resumes the switch at once.
        QCOMPARE(frame->tabIndex(), 1);
        QVERIFY(dialogs().isEmpty());
    }

    void billTabOpensOffline()
    {
        auto *frame = frameWith({"BILL+"});
        auto *fake = session->installNeighbours();
        AppConfig::instance().setIsOffline(true);
        finish(frame->tapTab(1));
        QCOMPARE(frame->tabIndex(), 1);
        // Offline, the local list is refreshed instead, and neither the online refresh nor the
        // offline count is asked for.
        QCOMPARE(fake->calls, QStringList({"findOrRegisterOrderView", "refreshOfflineOrders"}));
        QVERIFY(dialogs().isEmpty());
    }

    void notificationTab()
    {
        // Without a BILL entry, Notification moves up to row 1.
        auto *frame = frameWith({"KITCHEN+"});
        auto *fake = session->installNeighbours();
        AppInfor::instance().setCountNoti(0);
        finish(frame->tapTab(1));
        QCOMPARE(frame->tabIndex(), 1);
        QCOMPARE(fake->calls, QStringList{"refreshNotificationList"});
        // The unread count runs on without holding the switch.
        QTRY_COMPARE(AppInfor::instance().countNoti(), 3);
        QCOMPARE(
            frame->tabs()->data(frame->tabs()->index(1), FrameTabModel::BadgeRole).toString(), QStringLiteral("3"));
    }

    void settingsTab_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("dialogs");
        QTest::newRow("online") << false << 1 << QStringList();
        // Offline, the tap is answered with a dialog and the frame stays at index 0.
        QTest::newRow("offline") << true << 0 << QStringList{"connectInternet_modeNoInternetRecommend"};
    }
    void settingsTab()
    {
        QFETCH(bool, offline);
        QFETCH(int, index);
        QFETCH(QStringList, dialogs);
        auto *frame = frameWith({"HOME+"});
        auto *fake = session->installNeighbours();
        AppConfig::instance().setIsOffline(offline);
        finish(frame->tapTab(1));
        QCOMPARE(frame->tabIndex(), index);
        // The store configuration reloads (when its page is open) in both cases.
        QCOMPARE(fake->calls, QStringList{"reloadStoreConfig"});
        // The fetched column hides the helper of the same name, hence the qualified call.
        QCOMPARE(test::dialogs(), dialogs);
    }

    void homeTabAndOutOfRange()
    {
        auto *frame = frameWith({"BILL+"});
        frame->changePage(2);
        finish(frame->tapTab(0));
        QCOMPARE(frame->tabIndex(), 0);
        // The rows end at 2, so index 7 names no tab and the tap changes nothing.
        finish(frame->tapTab(7));
        QCOMPARE(frame->tabIndex(), 0);
    }

    void startLoadsThePrintTemplates()
    {
        auto print = std::make_shared<RecordingPrintSetting>();
        // Registered before the route is opened again, because it is the new frame's start that
        // loads the configuration.
        Registry::instance().put<PrintSetting>(print, QString(), true);
        Router::instance().offAllNamed(QStringLiteral("/page_builder"));
        // Fetched after the route change: the frame that init() opened went with its route.
        auto *frame = FrameSession::frame();
        QTRY_VERIFY(frame->isStarted());
        QCOMPARE(print->configLoads, 1);
        // Taken out again under the same name and flag, so later tests don't start on the
        // recording object.
        Registry::instance().remove<PrintSetting>(QString(), true);
    }

    // The limit itself still counts: a second press at 2000 ms leaves, one at 2500 ms doesn't.
    void twoPressExit_data()
    {
        QTest::addColumn<int>("secondAfterMs");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("1.5 s") << 1500 << true;
        QTest::newRow("exactly 2 s") << 2000 << true;
        QTest::newRow("2.5 s") << 2500 << false;
    }
    void twoPressExit()
    {
        QFETCH(int, secondAfterMs);
        QFETCH(bool, leaves);
        FakeClock clock;
        // The clock moves only when told to, so the 2 s limit is tested exactly and without
        // sleeping.
        Clock::setInstance(&clock);
        auto *frame = FrameSession::frame();
        QSignalSpy leave(frame, &PageBuilderController::leaveRequested);
        QVERIFY(!frame->onWillPop());
        QCOMPARE(shownTexts(QStringLiteral("toast")), QStringList{"label_exitApp"});
        clock.advance(secondAfterMs);
        QCOMPARE(frame->onWillPop(), leaves);
        QCOMPARE(leave.size(), leaves ? 1 : 0);
        // A late second press counts as a first one and warns again, making two toasts. One in
        // time adds none.
        QCOMPARE(shownTexts(QStringLiteral("toast")).size(), leaves ? 1 : 2);
        // Leaving is only signalled; the frame doesn't change the route itself, even when the
        // press is accepted.
        QCOMPARE(SessionFixture::route(), QStringLiteral("/page_builder"));
    }
};

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
