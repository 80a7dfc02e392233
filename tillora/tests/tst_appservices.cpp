// The application's controllers (home, main frame, settings screen, shift money sheet) and the
// MQTT service with services of the test's own: they read the session, permissions, layout and
// time they were given and drive the router and bus they were given; the process's stay as they
// were.
#include "frame/frametabmodel.h"
#include "frame/pagebuildercontroller.h"
#include "home/homepagectrlimp.h"
#include "home/shiftinputmoneyctrl.h"
#include "mqtt/mqttnotificationservice.h"
#include "mqtt/shownotificationsmqtt.h"
#include "setting/settingctrlimp.h"

#include "keypad/numerickeyboard.h"
#include "platform/clock/clock.h"
#include "platform/mqtt/mqttclient.h"
#include "platform/notifier/recordingnotifier.h"
#include "platform/tr/tr.h"
#include "utils/basicfunction.h"

#include "sessionfixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

using namespace qorv;
using namespace qorv::test;

namespace {
// The name comes before the flag here, and an entry is active unless told otherwise.
DisplayConfigModel entry(const QString &code, const QString &name, bool active = true)
{
    DisplayConfigModel m;
    m.code = code;
    m.displayName = name;
    m.active = active;
    return m;
}

/// A session of the test's own holding `entries` as its display configuration (in memory: it has
/// no store record).
void configure(AppInfor &infor, const QList<DisplayConfigModel> &entries)
{
    // Must come before the update: QTest matches the message when it is logged, and fails the test
    // if it never arrives, so the missing store record is checked as well as tolerated.
    QTest::ignoreMessage(QtWarningMsg, "display configuration not stored: no current store record");
    infor.updateDisplayConfig(entries);
}

// Wraps the task in a coroutine that raises a flag after it, and runs the event loop until the
// flag is up. False means that five seconds passed without the task ending.
bool runToEnd(QCoro::Task<> task)
{
    // Shared with the coroutine, so a task that ends after the timeout still writes to live
    // memory. The lambda takes everything as parameters, which are kept in the coroutine's frame;
    // captures would go with the temporary closure.
    auto done = std::make_shared<bool>(false);
    [](QCoro::Task<> t, std::shared_ptr<bool> d) -> QCoro::Task<> {
        co_await t;
        *d = true;
    }(std::move(task), done);
    return QTest::qWaitFor([&] { return *done; }, 5000);
}
} // namespace

// Tests start from a copy of the process's services and replace just the pointers they are about.
// The instances pointed to are locals declared before the controller, so the controller is
// destroyed first and never outlives them; keep that order when adding a service.
class TestAppServices : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> fx;

private Q_SLOTS:
    // QTest calls this before every test function and every data row, so no row inherits the
    // fixture of the one before.
    void init() { fx = std::make_unique<SessionFixture>(); }
    void cleanup()
    {
        // The permission test's presenter refers to a list local to that test, which is gone by
        // now, so the presenter is replaced before the fixture is torn down.
        BasicFunction::setPresenter({});
        fx.reset();
    }

    void homeShowsItsOwnSession()
    {
        AppInfor infor{TestInstance{}};
        Services services = Services::process();
        services.appInfor = &infor;
        HomePageCtrlImp home(services);
        QSignalSpy changed(&home, &HomeCtrl::viewChanged);

        // The home controller already exists here, so the update has to reach it through its
        // signal. The inactive invoice entry hides the button but still counts among the two
        // entries below.
        configure(infor,
            {entry(QStringLiteral("BILL_ORDER"), QStringLiteral("Bán hàng nhanh")),
                entry(QStringLiteral("INVOICE"), QStringLiteral("Hoá đơn"), false)});

        QCOMPARE(changed.size(), 1);
        QVERIFY(home.showCreateOrder());
        QCOMPARE(home.createOrderLabel(), QStringLiteral("Bán hàng nhanh"));
        QVERIFY(!home.showInvoice());
        QCOMPARE(home.currentDisplayConfig().size(), 2);
        QVERIFY(AppInfor::instance().listDisplayConfig().isEmpty());
    }

    // The refused row expects an empty route, because nothing is ever pushed on the test's own
    // router.
    void homeGuardsWithItsOwnPermissions_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::addColumn<QString>("route");
        QTest::newRow("granted in its map") << true << "/invoices";
        QTest::newRow("refused in its map") << false << "";
    }
    void homeGuardsWithItsOwnPermissions()
    {
        QFETCH(bool, granted);
        QFETCH(QString, route);
        QStringList refusals;
        BasicFunction::setPresenter({[] {}, [&refusals](const QString &m) { refusals << m; }});
        Permissions permissions{TestInstance{}};
        permissions.apply(granted ? QStringList{QStringLiteral("0802")} : QStringList{});
        Router router{TestInstance{}};
        router.addRoutes({{QStringLiteral("/invoices"), {}, {}}});
        Services services = Services::process();
        services.permissions = &permissions;
        services.router = &router;
        HomePageCtrlImp home(services);

        // With code 0802 granted the tap opens the invoices and reports nothing; without it the
        // route stays empty and the presenter gets one message.
        home.tapInvoice();

        QCOMPARE(router.currentRoute(), route);
        QCOMPARE(refusals.size(), granted ? 0 : 1);
        // The process's router still stands where the fixture left it.
        QCOMPARE(SessionFixture::route(), QStringLiteral("/splash_app"));
    }

    void frameTabsFollowItsOwnSession()
    {
        // GIVEN a session of its own with the bills and the kitchen, the kitchen's code granted
        AppInfor infor{TestInstance{}};
        Permissions permissions{TestInstance{}};
        permissions.apply({QStringLiteral("1301")});
        configure(infor,
            {entry(QStringLiteral("BILL"), QStringLiteral("Hoá đơn")),
                entry(QStringLiteral("KITCHEN"), QStringLiteral("Bếp"))});
        infor.setCountNoti(120);
        Services services = Services::process();
        services.appInfor = &infor;
        services.permissions = &permissions;
        PageBuilderController frame(Registry::NoScope, services);
        // Checks the model's consistency as it is used and reports a violation as a failure of
        // this test.
        QAbstractItemModelTester tester(frame.tabs(), QAbstractItemModelTester::FailureReportingMode::QtTest);

        QStringList labels;
        QStringList badges;
        for (const auto &item : frame.tabs()->items()) {
            labels << item.label;
            badges << item.badge;
        }
        // The kitchen is configured and its code granted, yet it gets no tab: four remain, with
        // settings last at index 3.
        QCOMPARE(labels,
            (QStringList{QStringLiteral("label_home"), QStringLiteral("Hoá đơn"), QStringLiteral("label_notification"),
                QStringLiteral("label_setting")}));
        // The count of 120 set above is shown capped, as 99+, and on the notification tab alone.
        QCOMPARE(badges, (QStringList{QString(), QString(), QStringLiteral("99+"), QString()}));
        QCOMPARE(PageBuilderController::settingsIndex(infor, permissions), 3);
        // The process's session has neither.
        QCOMPARE(PageBuilderController::settingsIndex(), 1);
    }

    void settingsReadItsOwnServices()
    {
        AppInfor infor{TestInstance{}};
        configure(infor, {entry(QStringLiteral("COMPANY"), QStringLiteral("Chuỗi cửa hàng"))});
        FakeClock clock(QDateTime(QDate(2031, 3, 1), QTime(8, 0)));
        AppConfig layout{TestInstance{}};
        layout.setViewSize(QSizeF(1280, 800));
        Services services = Services::process();
        services.appInfor = &infor;
        services.clock = &clock;
        services.appConfig = &layout;
        SettingCtrlImp setting(services);

        QVERIFY(setting.showCompanyManage());
        QCOMPARE(setting.companyManageTitle(), QStringLiteral("Chuỗi cửa hàng"));
        QVERIFY(setting.aboutSubtitle().startsWith(QStringLiteral("© 2019 - 2031 ")));
        // Its own layout is the desktop one: no rate and share rows.
        QCOMPARE(setting.appRows().size(), 2);
        QVERIFY(!AppConfig::instance().isTabletDevice());
    }

    void shiftSheetUsesItsOwnClockAndBus()
    {
        FakeClock clock(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
        UiBus bus{TestInstance{}};
        Services services = Services::process();
        services.clock = &clock;
        services.ui = &bus;
        ShiftInputMoneyCtrl ctrl(ShiftActionEnum::open, services);
        // Day before month: 7 May 2024 reads 07/05/2024.
        QCOMPARE(ctrl.createDate(), QStringLiteral("07/05/2024"));

        // Its confirmation closes the sheet of its bus.
        bool closed = false;
        QVariant result;
        SheetRequest sheet;
        sheet.component = ShiftInputMoneyMixin::sheetPage();
        const auto waiting = [&](QCoro::Task<QVariant> shown) -> QCoro::Task<> {
            result = co_await shown;
            closed = true;
        };
        // The coroutine reaches its captures through the closure, so the lambda is a named local
        // that is still there when the sheet closes. A QCoro task runs at once up to its first
        // suspension, so the sheet is already listed on the next line.
        waiting(bus.showSheet(std::move(sheet)));
        // The bus gives the sheet its id; the controller needs it to close this very sheet on
        // confirming.
        ctrl.setSheetId(bus.sheets().constLast().toMap().value(QStringLiteral("id")).toULongLong());
        ctrl.numericKeyboard()->insertText(QStringLiteral("5"));
        QVERIFY(ctrl.confirmFunc());
        // The awaiting coroutine may resume in a later pass of the event loop. The result is read
        // only after this, since it is assigned just before the flag.
        QTRY_VERIFY(closed);
        QCOMPARE(ShiftInputMoneyCtrl::fromVariant(result)->amount, 5);
        QCOMPARE(bus.openSheetCount(), 0);
        QVERIFY(UiBus::instance().history().isEmpty());
    }

    void mqttNamesTheAppFromItsOwnTable()
    {
        Tr tr{TestInstance{}};
        QTemporaryFile table;
        QVERIFY(table.open());
        table.write("{\"label_appName\":\"Tiệm Thử\"}");
        // The table is loaded by file name, so bytes still in this object's buffer would be
        // missing from what is read.
        table.flush();
        QVERIFY(tr.load(table.fileName()));
        Services services = Services::process();
        services.tr = &tr;
        // Shared with the notifications object, so the test can read the recorded name afterwards.
        const auto notifier = std::make_shared<RecordingNotifier>();
        ShowNotificationsMqtt notifications{notifier};
        MqttClient client;
        MqttNotificationService service(&client, &notifications, QStringLiteral("tillora-test"), services);

        QVERIFY(runToEnd(service.initLocal()));

        QCOMPARE(notifier->appName(), QStringLiteral("Tiệm Thử"));
    }
};

// Supplies main() with the application object whose event loop the waits above rely on. The moc
// output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAppServices)
#include "tst_appservices.moc"
