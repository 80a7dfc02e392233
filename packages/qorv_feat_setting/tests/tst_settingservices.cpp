// The settings pages' controllers (and the shared search sheet) with services of the test's own:
// the session, layout, permissions, router, registry and bus they were given are the ones they
// read and drive; the process's stay untouched.
#include "configaccount/controller/configaccountctrlimp.h"
#include "devicename/controller/devicenamectrlimp.h"
#include "displayconfig/controller/displayconfigctrlimp.h"
#include "displayconfig/model/displayconfiginfo.h"
#include "sheets/bottomsheetlistsearchcontroller.h"
#include "storeconfig/controller/configctrlimp.h"

#include "settingtesthelpers.h"

#include <QTest>

using namespace qorv;
using namespace qorv::test;

namespace {
const QString kCustomers = QStringLiteral("/api/client/page/customer/get-all-with-paging");
const QString kDisplayConfig = QStringLiteral("/api/client/page/config/get-display_config");
} // namespace

class TestSettingServices : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SettingSession> s;

private Q_SLOTS:
    void initTestCase() { SettingSession::startBackend(server); }
    void init()
    {
        s = std::make_unique<SettingSession>(server);
        UiBus::instance().reset();
    }
    void cleanup()
    {
        UiBus::instance().reset();
        s.reset();
    }

    void storeConfigReadsItsOwnSession()
    {
        // GIVEN a session of the test's own with the selling and invoice sections, in that order
        AppInfor infor{TestInstance{}};
        // No store record in that session: the configuration lives in memory only.
        QTest::ignoreMessage(QtWarningMsg, "display configuration not stored: no current store record");
        infor.updateDisplayConfig({section(QStringLiteral("BH/CD"), 1), section(QStringLiteral("HD/CD"), 2),
            section(QStringLiteral("CI/CD"), 3, false)});
        Router router{TestInstance{}};
        router.addRoutes({{QStringLiteral("/list_printer"), {}, {}}});
        Services services = Services::process();
        services.appInfor = &infor;
        services.router = &router;
        ConfigCtrlImp c(services);

        // WHEN the sections are built and the printer card is tapped
        c.checkSettingOrder();
        c.tapPrinterCard();

        // THEN they follow its session, and its router opened the printers
        QCOMPARE(c.settingOrders().size(), 2);
        QCOMPARE(c.settingOrders().at(0).type, SettingConfigOrder::Selling);
        QCOMPARE(c.settingOrders().at(1).type, SettingConfigOrder::Invoice);
        QVERIFY(c.showSellingSection());
        QVERIFY(!c.showPrinterSection());
        QCOMPARE(router.currentRoute(), QStringLiteral("/list_printer"));
        QVERIFY(AppInfor::instance().listDisplayConfig().isEmpty());
        QCOMPARE(SessionFixture::route(), QStringLiteral("/splash_app"));
    }

    void embeddedFollowsItsOwnLayout_data()
    {
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<bool>("embedded");
        QTest::newRow("desktop") << QSizeF(1280, 800) << true;
        QTest::newRow("phone") << QSizeF(390, 844) << false;
    }
    void embeddedFollowsItsOwnLayout()
    {
        QFETCH(QSizeF, view);
        QFETCH(bool, embedded);
        AppConfig layout{TestInstance{}};
        layout.setViewSize(view);
        Services services = Services::process();
        services.appConfig = &layout;
        ConfigAccountCtrlImp c(true, services);
        QCOMPARE(c.isEmbedded(QVariant()), embedded);
        QVERIFY(!c.isEmbedded(true));
        // The process's window is phone-sized all along.
        QVERIFY(!ConfigCtl::isEmbedded(QVariant()));
    }

    void linkPageObeysItsOwnPermissions()
    {
        // GIVEN a permission map of the test's own that grants the link, and a registry of its own
        Permissions permissions{TestInstance{}};
        permissions.apply({QStringLiteral("1801")});
        Registry registry;
        Services services = Services::process();
        services.permissions = &permissions;
        services.registry = &registry;

        // THEN the link is granted there, not in the process
        QVERIFY(ConfigAccountCtrlImp::isLinkGranted(services));
        QVERIFY(!ConfigAccountCtrlImp::isLinkGranted());
        // AND the page's controller goes into that registry, granted
        auto *c = ConfigAccountCtrlImp::obtain(services);
        QVERIFY(c->accessGranted());
        QCOMPARE(registry.find<ConfigAccountCtl>(), c);
        QVERIFY(!Registry::instance().isRegistered<ConfigAccountCtl>());
        QCOMPARE(ConfigAccountCtrlImp::obtain(services), c);
        registry.reset();
    }

    void deviceNameLeavesThroughItsOwnRouterAndBus()
    {
        Router router{TestInstance{}};
        router.addRoutes({{QStringLiteral("/setting"), {}, {}}, {QStringLiteral("/deviceName"), {}, {}}});
        router.offAllNamed(QStringLiteral("/setting"));
        router.push(QStringLiteral("/deviceName"));
        UiBus bus{TestInstance{}};
        Services services = Services::process();
        services.router = &router;
        services.ui = &bus;

        // As a route it goes back on its router.
        DeviceNameCtrlImp page(true, services);
        page.goBack();
        QCOMPARE(router.currentRoute(), QStringLiteral("/setting"));

        // As a sheet it closes the sheet of its bus.
        SheetRequest sheet;
        sheet.component = QUrl(QStringLiteral("qrc:/DeviceNameSheet.qml"));
        bus.showSheet(std::move(sheet));
        QCOMPARE(bus.openSheetCount(), 1);
        DeviceNameCtrlImp inSheet(false, services);
        inSheet.goBack();
        QCOMPARE(bus.openSheetCount(), 0);
        QCOMPARE(SessionFixture::route(), QStringLiteral("/splash_app"));
    }

    void displayConfigListKeepsToItsOwnServices()
    {
        s->login(101);
        // GIVEN a list whose own layout is a phone offline, with a router of its own
        AppConfig layout{TestInstance{}};
        layout.setViewSize(QSizeF(390, 844));
        layout.setIsOffline(true);
        Router router{TestInstance{}};
        router.addRoutes({{QStringLiteral("/displayConfigDetail"), {}, {}}});
        Services services = Services::process();
        services.appConfig = &layout;
        services.router = &router;
        DisplayConfigCtrlImp list(services);

        // WHEN it loads: offline for it, so nothing is asked although the process is online
        QCoro::waitFor(list.getDisplayConfig());
        QTest::qWait(20);
        QVERIFY(server.requestsTo(kDisplayConfig).isEmpty());
        QVERIFY(!AppConfig::instance().isOffline());

        // WHEN a function is opened on its phone layout: its router shows the detail
        DisplayConfigModel parent = section(QStringLiteral("HOME"), 1);
        list.gotoDetail(parent);
        QCOMPARE(router.currentRoute(), QStringLiteral("/displayConfigDetail"));
        QCOMPARE(router.top()->arguments().value<DisplayConfigArgument>().parent.code, QStringLiteral("HOME"));
    }

    void searchSheetOpensOnItsOwnBus()
    {
        s->login(101);
        // GIVEN a bus of the test's own and a desktop layout of its own
        UiBus bus{TestInstance{}};
        AppConfig layout{TestInstance{}};
        layout.setViewSize(QSizeF(1280, 800));
        Services services = Services::process();
        services.ui = &bus;
        services.appConfig = &layout;
        std::optional<warehouse::CustomerResponse> chosen;
        bool done = false;
        // Kept in a variable: the coroutine refers to its lambda until it ends.
        const auto opening = [&]() -> QCoro::Task<> {
            chosen
                = co_await BottomSheetListSearchController::open(QStringLiteral("rsInoutward_supplier"), 3, services);
            done = true;
        };
        opening();

        // THEN the sheet is on its bus, and a refresh asks the desktop's twenty
        QCOMPARE(bus.openSheetCount(), 1);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        auto *c = Registry::instance().find<BottomSheetListSearchController>();
        QVERIFY(c);
        QTRY_VERIFY(c->customerModel().count() > 0);
        QCoro::waitFor(c->onRefreshCustomer());
        QCOMPARE(server.requestsTo(kCustomers).last().queryValue(QStringLiteral("size")), QStringLiteral("20"));

        // WHEN a record is tapped: its bus's sheet closes with it
        const QString name = c->customerModel().at(0).name;
        c->choose(0);
        QTRY_VERIFY(done);
        QVERIFY(chosen);
        QCOMPARE(chosen->name, name);
        QCOMPARE(bus.openSheetCount(), 0);
        QVERIFY(UiBus::instance().history().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSettingServices)
#include "tst_settingservices.moc"
