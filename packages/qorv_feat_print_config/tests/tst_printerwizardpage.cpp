// The printer wizard as the user drives it: the page in a window with the overlay, at phone and
// desktop sizes, through its objectNames: the three steps to a created printer, the address and
// name messages, the Bluetooth step over a fake discovery, and the sheet of a wide list. No QML
// warning is allowed.

#include "controller/createprinterctrlimp.h"
#include "controller/listprinterctrlimp.h"
#include "controller/scanbluetoothctrl.h"
#include "createprinterpages.h"

#include "assets.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "standinbackend.h"
#include "utils/appconfig.h"
#include "utils/tapguard.h"

#include <QQuickStyle>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "pageharness.h"
#include "printerctrltesthelpers.h"
#include "printsessionhelpers.h"
#include "sessionfixture.h"
#include "uibusreader.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_PrintConfigPlugin)

using namespace qorv;
using namespace qorv::test;

namespace {
// Requests to this path are counted: none may exist after the refused name, and exactly one after
// the printer is created.
const QString kCreate = QStringLiteral("/api/client/page/print-setting/create");
const QString kCollection = QStringLiteral("print_setting");

// Finds nothing by itself. The test emits deviceFound when it wants a device, so the order and the
// moment of each find are fixed.
class FakeDiscovery final : public BluetoothDiscovery
{
public:
    // Does nothing, so a scan begins with no results and the empty message can be checked before
    // the first device is emitted.
    void start() override { }
};
} // namespace

class TestPrinterWizardPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    // One window serves every test; tests only open and close pages in it.
    std::unique_ptr<PageHarness> ui;
    // Controllers get this as a raw pointer through services(), so it has to outlive them.
    std::unique_ptr<Router> router;
    // Only watches the object, which the factory in openPage hands to its caller. It is null until
    // that factory runs and becomes null again when the owner deletes the object.
    QPointer<FakeDiscovery> discovery;

    Services services() const { return servicesWith(router.get()); }
    // Pushes the wizard's route, registers its controller and then loads the page with that
    // controller as a property. Returns null if the page does not open, so callers check the
    // result before using it.
    CreatePrinterCtrl *openPage(QSize size, bool bluetooth = false)
    {
        // Set before the page is loaded, so its first layout already sees the size under test.
        AppConfig::instance().setViewSize(size);
        router->push(CreatePrinterPages::route);
        CreatePrinterOptions o;
        o.bluetoothOffered = bluetooth;
        // Runs only when a discovery is asked for, not here. The watching pointer is stored first
        // because the return gives ownership away.
        o.discovery = [this]() -> std::unique_ptr<BluetoothDiscovery> {
            auto d = std::make_unique<FakeDiscovery>();
            discovery = d.get();
            return d;
        };
        auto *c = Registry::instance().put<CreatePrinterCtrl>(makeShared<CreatePrinterCtrlImp>(o, services()));
        // The registry holds the controller. Marking it as C++ owned keeps the QML engine's
        // garbage collector from deleting it as well.
        QJSEngine::setObjectOwnership(c, QJSEngine::CppOwnership);
        if (!ui->open(
                CreatePrinterPages::page().toString(), {{QStringLiteral("controller"), QVariant::fromValue(c)}}, size))
            return nullptr;
        return c;
    }
    QQuickItem *button(const QString &which) const { return ui->item(which); }
    // The button's text property goes through the translations before it is compared. A missing
    // button gives an empty string, so the comparison fails instead of crashing.
    QString buttonText(const QString &which) const
    {
        QQuickItem *b = button(which);
        return b ? Tr::instance().t(b->property("text").toString()) : QString();
    }
    // Clears the shared tap guard first, so an earlier press cannot affect this one when a test
    // presses quickly in a row.
    bool press(const QString &which)
    {
        TapGuard::shared().reset();
        return ui->click(button(which));
    }
    /// The step's page is the one in view (the pages slide sideways).
    bool inView(const QString &name) const
    {
        // Polls until the slide ends, looking the page up again each time because it may not exist
        // yet. Only the horizontal position counts: a page still at x = 12.5 is not in view, one
        // at 0.2 is.
        return QTest::qWaitFor([&] {
            QQuickItem *page = ui->item(name);
            if (!page || !ui->window)
                return false;
            const QPointF at = page->mapToItem(ui->window->contentItem(), QPointF(0, 0));
            return qAbs(at.x()) < 0.5;
        });
    }
    static QString lastSnackText()
    {
        const auto *s = lastShown(QStringLiteral("snackbar"));
        return s ? Tr::instance().t(s->text) : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The style has to be chosen before any Qt Quick Controls QML is loaded; later calls have
        // no effect.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(Assets::loadTranslations());
        QVERIFY(startStandIn(server));
        ui = std::make_unique<PageHarness>();
        QVERIFY(ui->window);
    }
    void init()
    {
        server.reset();
        fx = std::make_unique<SessionFixture>();
        // 101 is also the key under which the tests read the printer records back.
        QVERIFY(putOwnerSession(server, *fx, 101));
        SessionFixture::setNetwork(true);
        router = std::make_unique<Router>(TestInstance{});
        router->addRoutes({{QStringLiteral("/list_printer"), {}, {}}, {CreatePrinterPages::route, {}, {}}});
        // Gives the wizard a page to return to, and makes the starting depth 1.
        router->push(QStringLiteral("/list_printer"));
        UiBus::instance().reset();
        TapGuard::shared().reset();
        ui->warnings.clear();
        // Comes last so that requests made during the setup are not counted by the tests.
        server.clearRequests();
    }
    void cleanup()
    {
        // The page goes first, while the controller its bindings read still exists.
        ui->close();
        UiBus::instance().reset();
        // Lets the event loop run so that pending work of the closed page finishes before its
        // controllers are removed.
        QTest::qWait(20);
        Registry::instance().remove<CreatePrinterCtrl>();
        Registry::instance().remove<ScanBluetoothCtrl>();
        Registry::instance().remove<ListPrinterCtrl>();
        router.reset();
        fx.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // GIVEN the wizard's page WHEN the user goes through the three steps (a bad address first, a
    // comma-typed one next, no name first) THEN each step says what is wrong, and "Hoàn tất"
    // sends the printer with what was typed and leaves the page.
    void threeStepsToAPrinter_data() { addPhoneAndDesktopRows(); }
    void threeStepsToAPrinter()
    {
        QFETCH(QSize, size);
        // Bluetooth is not offered here, whatever the window size, so LAN is the only card on each
        // row.
        CreatePrinterCtrl *c = openPage(size);
        QVERIFY(c);
        // Step 1: LAN only on the desktop, without the badge; LAN is the chosen card.
        QVERIFY(inView(QStringLiteral("createPrinter_step1")));
        QVERIFY(ui->isShown(QStringLiteral("createPrinter_typeLan")));
        QVERIFY(!ui->isShown(QStringLiteral("createPrinter_typeBluetooth")));
        QVERIFY(!ui->isShown(QStringLiteral("createPrinter_typeLan_badge")));
        QCOMPARE(buttonText(QStringLiteral("createPrinter_secondary")), QStringLiteral("Huỷ bỏ"));
        QCOMPARE(buttonText(QStringLiteral("createPrinter_main")), QStringLiteral("Tiếp tục"));
        QVERIFY(ui->item(QStringLiteral("createPrinter_stepCircle0"))->property("reached").toBool());
        QVERIFY(!ui->item(QStringLiteral("createPrinter_stepCircle1"))->property("reached").toBool());
        QVERIFY(ui->tap(QStringLiteral("createPrinter_typeLan")));
        QVERIFY(press(QStringLiteral("createPrinter_main")));

        // Step 2: a short address is refused with its message.
        QVERIFY(inView(QStringLiteral("createPrinter_step2")));
        QTRY_VERIFY(ui->item(QStringLiteral("createPrinter_stepCircle1"))->property("reached").toBool());
        QCOMPARE(buttonText(QStringLiteral("createPrinter_secondary")), QStringLiteral("Quay lại"));
        QVERIFY(ui->isShown(QStringLiteral("createPrinter_guide")));
        // Three parts only: the commas turn into points, giving 192.168.1, which still lacks its
        // fourth number and is refused.
        QVERIFY(ui->type(QStringLiteral("createPrinter_ipAddress"), QStringLiteral("192,168,1")));
        QCOMPARE(ui->fieldText(QStringLiteral("createPrinter_ipAddress")), QStringLiteral("192.168.1"));
        QVERIFY(press(QStringLiteral("createPrinter_main")));
        QCOMPARE(lastSnackText(), QStringLiteral("Địa chỉ IP không hợp lệ"));
        QVERIFY(c->isStep2());
        // Each comma typed last becomes a point.
        QVERIFY(ui->click(PageHarness::inside(
            ui->item(QStringLiteral("createPrinter_ipAddress")), QStringLiteral("inputTextClear"))));
        QTRY_VERIFY(c->ipAddress().isEmpty());
        QVERIFY(ui->type(QStringLiteral("createPrinter_ipAddress"), QStringLiteral("192,168,1,70")));
        QCOMPARE(ui->fieldText(QStringLiteral("createPrinter_ipAddress")), QStringLiteral("192.168.1.70"));
        // The controller must hold the converted text too, since this value is what gets sent, not
        // only what the field displays.
        QCOMPARE(c->ipAddress(), QStringLiteral("192.168.1.70"));
        QVERIFY(press(QStringLiteral("createPrinter_main")));

        // Step 3: no name is refused under the field; then the name and 80 mm paper.
        QVERIFY(inView(QStringLiteral("createPrinter_step3")));
        QCOMPARE(buttonText(QStringLiteral("createPrinter_main")), QStringLiteral("Hoàn tất"));
        QVERIFY(ui->item(QStringLiteral("createPrinter_size58"))->property("selected").toBool());
        QVERIFY(press(QStringLiteral("createPrinter_main")));
        QTRY_COMPARE(
            ui->fieldError(QStringLiteral("createPrinter_name")), QStringLiteral("Tên máy in không được để trống!"));
        // The empty name is stopped before anything is sent.
        QVERIFY(server.requestsTo(kCreate).isEmpty());
        QVERIFY(ui->type(QStringLiteral("createPrinter_name"), QStringLiteral("Máy in quầy 3")));
        QCOMPARE(c->printName(), QStringLiteral("Máy in quầy 3"));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("createPrinter_name")), QString());
        // The tap goes to the inner tap area, while the selected state is read from the size card
        // itself.
        QVERIFY(ui->tap(QStringLiteral("createPrinter_size80_tap")));
        QTRY_VERIFY(ui->item(QStringLiteral("createPrinter_size80"))->property("selected").toBool());
        QVERIFY(!ui->item(QStringLiteral("createPrinter_size58"))->property("selected").toBool());
        // Counted before the press, because the collection may already hold printers; the test
        // then expects one more.
        const int before = int(server.collection(kCollection)->records(101).size());
        QVERIFY(press(QStringLiteral("createPrinter_main")));
        // Leaving the page marks the end of the create call. The server checks below do not wait,
        // so they depend on this line coming first.
        QTRY_COMPARE(router->currentRoute(), QStringLiteral("/list_printer"));
        QCOMPARE(server.requestsTo(kCreate).size(), 1);
        const auto records = server.collection(kCollection)->records(101);
        QCOMPARE(int(records.size()), before + 1);
        QCOMPARE(records.last().value("printName").toString(), QStringLiteral("Máy in quầy 3"));
        QCOMPARE(records.last().value("ipAddress").toString(), QStringLiteral("192.168.1.70"));
        QCOMPARE(records.last().value("pageSize").toString(), QStringLiteral("K80"));
        QCOMPARE(lastSnackText(), QStringLiteral("Thêm mới máy in thành công"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a platform that offers Bluetooth WHEN the user picks it and a scan finds two devices
    // THEN they are listed, a tap outlines one, and step 3 starts with its name.
    void theBluetoothStep()
    {
        CreatePrinterCtrl *c = openPage(kPhone, true);
        QVERIFY(c);
        QVERIFY(ui->isShown(QStringLiteral("createPrinter_typeBluetooth")));
        QVERIFY(ui->isShown(QStringLiteral("createPrinter_typeLan_badge")));
        QVERIFY(ui->tap(QStringLiteral("createPrinter_typeBluetooth")));
        QTRY_VERIFY(!c->isLan());
        QVERIFY(!Registry::instance().isRegistered<ScanBluetoothCtrl>()); // not before the step shows
        QVERIFY(press(QStringLiteral("createPrinter_main")));
        QVERIFY(inView(QStringLiteral("createPrinter_step2")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("stepBluetooth")));
        QVERIFY(Registry::instance().isRegistered<ScanBluetoothCtrl>());
        QVERIFY(!ui->isShown(QStringLiteral("createPrinter_guide")));
        QVERIFY(ui->isShown(QStringLiteral("stepBluetooth_empty")));
        QCOMPARE(ui->text(QStringLiteral("stepBluetooth_empty")), QStringLiteral("Không tìm thấy máy in nào"));
        // Shows that the factory has run and its object is still alive, which the emits below
        // need.
        QVERIFY(discovery);
        // Rows are numbered in the order of the finds: this one becomes item0 and RPP02N becomes
        // item1.
        Q_EMIT discovery->deviceFound(QStringLiteral("XP-58 Bếp"), QStringLiteral("66:22:B3:4C:19:0A"));
        Q_EMIT discovery->deviceFound(QStringLiteral("RPP02N"), QStringLiteral("86:67:7A:11:22:33"));
        QTRY_VERIFY(ui->isShown(QStringLiteral("stepBluetooth_item1")));
        QVERIFY(!ui->isShown(QStringLiteral("stepBluetooth_empty")));
        QCOMPARE(ui->text(QStringLiteral("stepBluetooth_name0")), QStringLiteral("XP-58 Bếp"));
        QVERIFY(ui->tap(QStringLiteral("stepBluetooth_item1")));
        QTRY_COMPARE(c->bluetoothName(), QStringLiteral("RPP02N"));
        QCOMPARE(ui->item(QStringLiteral("stepBluetooth_item1"))->property("selected").toBool(), true);
        QCOMPARE(ui->item(QStringLiteral("stepBluetooth_item0"))->property("selected").toBool(), false);
        // The scan button scans afresh: the list empties and nothing is chosen.
        QVERIFY(ui->click(
            PageHarness::inside(ui->item(QStringLiteral("stepBluetooth_scan")), QStringLiteral("containerBorder"))));
        QTRY_VERIFY(ui->isShown(QStringLiteral("stepBluetooth_empty")));
        QVERIFY(c->bluetoothName().isEmpty());
        // The list has started over, so the same device that was item1 is now item0.
        Q_EMIT discovery->deviceFound(QStringLiteral("RPP02N"), QStringLiteral("86:67:7A:11:22:33"));
        QTRY_VERIFY(ui->isShown(QStringLiteral("stepBluetooth_item0")));
        QVERIFY(ui->tap(QStringLiteral("stepBluetooth_item0")));
        QVERIFY(press(QStringLiteral("createPrinter_main")));
        QVERIFY(inView(QStringLiteral("createPrinter_step3")));
        // Nothing was typed here; the name comes from the device chosen in step 2.
        QTRY_COMPARE(ui->fieldText(QStringLiteral("createPrinter_name")), QStringLiteral("RPP02N"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the printer list of a wide screen WHEN its add action runs THEN the wizard opens in a
    // sheet a third of the window wide, and "Huỷ bỏ" closes it.
    void theSheetOfAWideList()
    {
        AppConfig::instance().setViewSize(kDesktop);
        // Any page will do as the background. The sheet is opened by calling the list controller
        // directly, not by a button on this page.
        QVERIFY(ui->open(QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/preview/ReceiptView.qml"), {}, kDesktop));
        // The cast is valid because the object registered in this same statement is a
        // ListPrinterCtrlImp.
        auto *list = static_cast<ListPrinterCtrlImp *>(
            Registry::instance().put<ListPrinterCtrl>(makeShared<ListPrinterCtrlImp>(services())));
        list->addPrinter();
        QTRY_VERIFY(ui->isShown(QStringLiteral("createPrinterSheet")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("createPrinter_typeLan")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Thêm mới máy in"));
        const double width = ui->item(QStringLiteral("bottomSheet_box"))->width();
        // The width is checked only on desktop platforms, within one pixel: a 1200 wide window
        // would need a sheet between 399 and 401.
        if (AppConfig::isDesktopPlatform())
            QVERIFY2(qAbs(width - kDesktop.width() / 3.0) < 1, qPrintable(QString::number(width)));
        QVERIFY(press(QStringLiteral("createPrinter_secondary")));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("createPrinterSheet")));
        // Closing the sheet must also drop the wizard's controller, which can happen a little
        // after the sheet disappears.
        QTRY_VERIFY(!Registry::instance().isRegistered<CreatePrinterCtrl>());
        // Still just the route pushed in init: the sheet opens and closes without leaving a route
        // behind.
        QCOMPARE(router->depth(), 1);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

// Creates the application object and runs the private slots as tests. The moc file is included
// below because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestPrinterWizardPage)
#include "tst_printerwizardpage.moc"
