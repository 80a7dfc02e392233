// The print preview as the cashier sees it: opened by the print entry in a sheet of a window with
// the overlay, at phone and desktop sizes, driven through its objectNames: the area cards and
// their checks, the receipt, the print bar with its menu, the failure message, the example's
// button, and the route's preview without an order. No QML warning is allowed.

#include "controller/previewctrlimp.h"
#include "previewprintentry.h"
#include "routepageprint.h"

#include "assets.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "request/baserequest.h"
#include "session/appinfor/appinfor.h"
#include "utils/appconfig.h"
#include "utils/tapguard.h"

#include <QQuickStyle>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "pageharness.h"
#include "previewtesthelpers.h"
#include "printsessionhelpers.h"
#include "printtesthelpers.h"
#include "sessionfixture.h"
#include "testjson.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_PrintConfigPlugin)

using namespace qorv;
using namespace qorv::test;
using backend::Fault;
using backend::Script;
using tillora::escpos::EscPosPeer;

namespace {
const QString kAreaPath = QStringLiteral("/api/client/common/print-template/get-by-processing-area");
} // namespace

class TestPreviewPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PrintSettingImp> print;
    std::unique_ptr<EscPosPeer> peer;
    std::unique_ptr<PageHarness> ui;
    QTemporaryDir documents;
    std::shared_ptr<ScriptedChoice> choice;
    std::shared_ptr<ChosenPrinter> chosen;
    std::optional<QCoro::Task<>> previewing;

    /// What the preview uses; with `realChoice` the printer is chosen in the printer-choice sheet
    /// and the receipt itself is captured.
    PreviewDeps deps(bool realChoice = false)
    {
        PreviewDeps d;
        d.local = &print->local();
        d.transports = std::make_shared<LoopbackTransports>(peer->port());
        d.chosen = chosen;
        d.appBox = fx->box;
        d.documentsDir = documents.path();
        d.openUrl = [](const QUrl &) { return true; };
        // The receipt's own drawing is the receipt layout's business: a picture stands in.
        d.capture = [](QQuickItem *view) -> QCoro::Task<std::optional<QImage>> {
            if (!view)
                co_return std::nullopt;
            co_return receiptPicture(1125, 900);
        };
        if (realChoice) {
            d.capture = {}; // the receipt as the preview draws it
            return d;
        }
        d.choosePrinter = scriptedChooser(choice);
        return d;
    }
    bool showWindow(QSize size)
    {
        ui->window->resize(size);
        AppConfig::instance().setViewSize(size);
        // Laid out at the new size before anything is looked for.
        return QTest::qWaitForWindowExposed(ui->window)
            && QTest::qWaitFor([&] { return ui->window->contentItem()->size() == QSizeF(size); }, 2000);
    }
    /// The preview of `bill`'s ticket `type` in the selling screens' sheet.
    PreviewCtrl *openPreview(OrderModelMB bill, int type, bool isExample = false, bool realChoice = false)
    {
        PreviewPrintEntry entry(Services::process(), deps(realChoice));
        SheetRequest sheet;
        sheet.title = QStringLiteral("order_invoiceDetailTitle");
        sheet.maxWidthFraction = AppConfig::instance().isWinDevice() ? 1.0 / 3.0 : 0.0;
        previewing.emplace(entry.preview(UiBus::instance(), sheet, std::move(bill), isExample, type));
        if (!QTest::qWaitFor([this] { return ui->isShown(QStringLiteral("previewPage")); }, 5000))
            return nullptr;
        return Registry::instance().find<PreviewCtrl>();
    }
    bool closedAgain() const
    {
        return QTest::qWaitFor([this] { return previewing && previewing->isReady(); }, 5000)
            && !ui->isShown(QStringLiteral("previewPage"));
    }
    bool printed(int tickets)
    {
        return QTest::qWaitFor([&] { return peer->ticketCount() == tickets; }, 15000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(Assets::loadTranslations());
        QVERIFY(startStandIn(server));
        ui = std::make_unique<PageHarness>();
        QVERIFY(ui->window);
    }
    void init()
    {
        server.reset();
        Registry::instance().put(std::make_shared<BaseRequest>(), {}, true);
        fx = std::make_unique<SessionFixture>();
        SessionFixture::setNetwork(true);
        TapGuard::shared().reset();
        ui->warnings.clear();
        putCompanySession(server, *fx, kCafe);
        for (const QJsonObject &row : cafeTemplates())
            server.collection(QStringLiteral("print_config"))->insert(row);
        print = std::make_unique<PrintSettingImp>([this] { return fx->store.get(); });
        QVERIFY(finish(print->initPrint()));
        finish(print->initPrintConfig());
        peer = std::make_unique<EscPosPeer>();
        QVERIFY(peer->listen());
        choice = std::make_shared<ScriptedChoice>();
        choice->answer = ScriptedChoice::counter();
        chosen = std::make_shared<ChosenPrinter>();
        setKitchenDisplay(true);
    }
    void cleanup()
    {
        UiBus::instance().reset();
        // The sheet of this case is gone before the next case looks for its items.
        QTRY_VERIFY(!ui->isShown(QStringLiteral("previewPage")));
        QTest::qWait(20);
        previewing.reset();
        ui->close();
        peer.reset();
        print.reset();
        AppInfor::instance().updateDisplayConfig({});
        fx.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // GIVEN a saved bill with the kitchen on WHEN its kitchen ticket is printed THEN the areas
    // show as cards; A's ticket shows its receipt and prints, A is checked and does not react; B
    // prints and the sheet closes.
    void printsAreaByArea_data() { addPhoneAndDesktopRows(); }
    void printsAreaByArea()
    {
        QFETCH(QSize, size);
        QVERIFY(showWindow(size));
        const qint64 billId = seedKitchenBill(server).value("id").toInteger();
        PreviewCtrl *c = openPreview(OrderModelMB::withId(billId), 2);
        QVERIFY(c);
        QTRY_VERIFY(ui->isShown(QStringLiteral("preview_area_1")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Chi tiết hoá đơn"));
        QCOMPARE(ui->text(QStringLiteral("preview_areaTitle")), QStringLiteral("Chọn khu vực chế biến"));
        QCOMPARE(ui->text(QStringLiteral("preview_area_0_name")), QStringLiteral("Bếp"));
        QCOMPARE(ui->text(QStringLiteral("preview_area_1_name")), QStringLiteral("Quầy bar"));
        QVERIFY(!ui->isShown(QStringLiteral("preview_area_0_check")));
        QVERIFY(!ui->isShown(QStringLiteral("preview_printBar")));
        QVERIFY(!ui->isShown(QStringLiteral("preview_receiptScroll")));

        QVERIFY(ui->tap(QStringLiteral("preview_area_0_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("preview_receiptScroll")));
        QVERIFY(ui->isShown(QStringLiteral("receiptView")));
        QCOMPARE(ui->item(QStringLiteral("receiptView"))->width(), 375.0);
        QVERIFY(ui->isShown(QStringLiteral("preview_printBar")));
        QCOMPARE(ui->text(QStringLiteral("multiButton_main")), QStringLiteral("configPrint_printBill"));
        QVERIFY(ui->tap(QStringLiteral("multiButton_main_button")));
        QVERIFY(printed(1));
        QTRY_VERIFY(ui->isShown(QStringLiteral("preview_area_0_check")));
        QVERIFY(!ui->isShown(QStringLiteral("preview_area_1_check")));
        QVERIFY(!ui->isShown(QStringLiteral("preview_printBar")));
        // The printer chosen for A labels the button; the next print asks again.
        QCOMPARE(c->printerName(), QStringLiteral("Máy in quầy"));
        QVERIFY(ui->tap(QStringLiteral("preview_area_0_tap")));
        QTest::qWait(50);
        QVERIFY(ui->isShown(QStringLiteral("preview_areaList")));

        QVERIFY(ui->tap(QStringLiteral("preview_area_1_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("preview_printBar")));
        QCOMPARE(ui->text(QStringLiteral("multiButton_main")), QStringLiteral("Máy in quầy"));
        QVERIFY(ui->tap(QStringLiteral("multiButton_main_button")));
        QVERIFY(printed(2));
        QCOMPARE(choice->opened, 2);
        QVERIFY(closedAgain());
        QVERIFY(!Registry::instance().isRegistered<PreviewCtrl>());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The menu's entries follow the ticket: a reprint has neither the areas nor a new bill.
    void menuEntries_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("kitchen");
        QTest::addColumn<bool>("reprint");
        QTest::addColumn<bool>("areaEntry");
        QTest::addColumn<bool>("newBillEntry");
        QTest::newRow("phone, reprint") << kPhone << true << true << false << false;
        QTest::newRow("desktop, kitchen") << kDesktop << true << false << true << true;
        QTest::newRow("phone, no kitchen") << kPhone << false << false << false << true;
    }
    void menuEntries()
    {
        QFETCH(QSize, size);
        QFETCH(bool, kitchen);
        QFETCH(bool, reprint);
        QFETCH(bool, areaEntry);
        QFETCH(bool, newBillEntry);
        QVERIFY(showWindow(size));
        setKitchenDisplay(kitchen);
        OrderModelMB bill = OrderModelMB::withId(77);
        bill.isReprint = reprint;
        QVERIFY(openPreview(bill, reprint ? 1 : 0));
        QTRY_VERIFY(ui->isShown(QStringLiteral("multiButton_more")));
        QVERIFY(ui->isShown(QStringLiteral("preview_receiptScroll")));
        QVERIFY(ui->tap(QStringLiteral("multiButton_more_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("preview_menuShare")));
        QVERIFY(ui->isShown(QStringLiteral("preview_menuPrinterSetting")));
        QCOMPARE(ui->isShown(QStringLiteral("preview_menuSelectArea")), areaEntry);
        QCOMPARE(ui->isShown(QStringLiteral("preview_menuCreateNewBill")), newBillEntry);
        QVERIFY(server.requestsTo(kAreaPath).isEmpty());
        if (areaEntry) {
            // A ticket printed whole has no list to go back to: the entry only closes the menu.
            QVERIFY(ui->tap(QStringLiteral("preview_menuSelectArea_tap")));
            QTRY_VERIFY(!ui->isShown(QStringLiteral("preview_menuShare")));
            QVERIFY(ui->isShown(QStringLiteral("preview_receiptScroll")));
            QVERIFY(ui->isShown(QStringLiteral("previewPage")));
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The printer setting chooses a printer; its name then labels the print button.
    void theSettingNamesTheButton()
    {
        QVERIFY(showWindow(kPhone));
        setKitchenDisplay(false);
        QVERIFY(openPreview(OrderModelMB::withId(77), 1));
        QTRY_VERIFY(ui->isShown(QStringLiteral("multiButton_more")));
        QVERIFY(ui->tap(QStringLiteral("multiButton_more_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("preview_menuPrinterSetting")));
        QVERIFY(ui->tap(QStringLiteral("preview_menuPrinterSetting_tap")));
        QTRY_COMPARE(ui->text(QStringLiteral("multiButton_main")), QStringLiteral("Máy in quầy"));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("preview_menuShare")));
        QCOMPARE(choice->opened, 1);
        QVERIFY(ui->tap(QStringLiteral("multiButton_main_button")));
        QVERIFY(printed(1));
        QCOMPARE(choice->opened, 1);
        QVERIFY(closedAgain());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The printer-choice sheet itself: the print opens it over the preview, the LAN printer chosen
    // there prints the ticket, and the preview closes.
    void theChoiceSheetChoosesThePrinter_data() { addPhoneAndDesktopRows(); }
    void theChoiceSheetChoosesThePrinter()
    {
        QFETCH(QSize, size);
        QVERIFY(showWindow(size));
        setKitchenDisplay(false);
        PreviewCtrl *c = openPreview(OrderModelMB::withId(77), 1, false, true);
        QVERIFY(c);
        QTRY_VERIFY(ui->isShown(QStringLiteral("multiButton_main")));
        QVERIFY(ui->tap(QStringLiteral("multiButton_main_button")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("listPrinterBottomSheet")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("printerList_item_0_tap")));
        QCOMPARE(peer->ticketCount(), 0);
        QVERIFY(ui->tap(QStringLiteral("printerList_item_0_tap")));
        QVERIFY(printed(1));
        // What the printer got is one well-formed raster ticket of the drawn receipt.
        QVERIFY(peer->connections().first().decoded.ok());
        const auto &tickets = peer->connections().first().decoded.tickets;
        QCOMPARE(tickets.size(), 1);
        QVERIFY(tickets.first().bytesPerRow > 0);
        QVERIFY(tickets.first().image.height() > 0);
        QCOMPARE(c->printerName(), QStringLiteral("Máy in quầy"));
        QVERIFY(closedAgain());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A refused connection: the ticket stays, the message says why, and the print can be tried
    // again.
    void aRefusedPrintStays()
    {
        QVERIFY(showWindow(kDesktop));
        setKitchenDisplay(false);
        QVERIFY(peer->setBehaviour(EscPosPeer::Behaviour::Refuse));
        QVERIFY(openPreview(OrderModelMB::withId(77), 1));
        QTRY_VERIFY(ui->isShown(QStringLiteral("multiButton_main")));
        QVERIFY(ui->tap(QStringLiteral("multiButton_main_button")));
        const auto refusedShown = [] {
            const auto &history = UiBus::instance().history();
            return std::any_of(history.cbegin(), history.cend(),
                [](const auto &shown) { return shown.text == QStringLiteral("configPrint_cannotConnectWithPrinter"); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(refusedShown(), 15000);
        QVERIFY(ui->isShown(QStringLiteral("preview_receiptScroll")));
        QVERIFY(ui->isShown(QStringLiteral("previewPage")));
        QVERIFY(!previewing->isReady());
        QTRY_VERIFY(!ui->isShown(QStringLiteral("baseGetWidget_overlay")));
        QVERIFY(peer->setBehaviour(EscPosPeer::Behaviour::Accept));
        QVERIFY(ui->tap(QStringLiteral("multiButton_main_button")));
        QVERIFY(printed(1));
        QVERIFY(closedAgain());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The template editor's example: one print button, no print bar.
    void theExamplePrintsWithOneButton()
    {
        QVERIFY(showWindow(kPhone));
        QVERIFY(openPreview(OrderModelMB{}, 3, true));
        QTRY_VERIFY(ui->isShown(QStringLiteral("preview_printExample")));
        QVERIFY(!ui->isShown(QStringLiteral("preview_printBar")));
        QVERIFY(server.requestsTo(kAreaPath).isEmpty());
        QVERIFY(ui->tap(QStringLiteral("preview_printExample_button")));
        QVERIFY(printed(1));
        QVERIFY(closedAgain());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // An area request that ends without an answer: the page says there is no area, nothing to print.
    void noAnswerNoArea()
    {
        QVERIFY(showWindow(kPhone));
        server.addScript(Script::on("GET", kAreaPath).fault(Fault::DropConnection).always());
        QVERIFY(openPreview(OrderModelMB::withId(4242), 2));
        QTRY_VERIFY(ui->isShown(QStringLiteral("preview_notFoundArea")));
        QCOMPARE(ui->text(QStringLiteral("preview_notFoundArea")), QStringLiteral("Không có khu vực nào"));
        QVERIFY(!ui->isShown(QStringLiteral("preview_printBar")));
        QVERIFY(!previewing->isReady());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // "/preview" without an order: the template's empty ticket, and the print button does nothing.
    void theRouteWithoutAnOrder()
    {
        QVERIFY(showWindow(kPhone));
        const QList<RouteDef> routes = RoutePagePrint::route();
        const auto it = std::find_if(
            routes.cbegin(), routes.cend(), [](const RouteDef &r) { return r.name == QStringLiteral("/preview"); });
        QVERIFY(it != routes.cend());
        QObject *made = it->controller(QVariant());
        auto *c = qobject_cast<PreviewCtrl *>(made);
        QVERIFY(c);
        QCOMPARE(Registry::instance().find<PreviewCtrl>(), c);
        QVERIFY(!c->canPrint());
        QVERIFY(c->receipt()->input().order.products.isEmpty());
        QVERIFY(ui->open(it->page.toString(), {{QStringLiteral("controller"), QVariant::fromValue(made)}}, kPhone));
        QTRY_VERIFY(ui->isShown(QStringLiteral("multiButton_main")));
        QVERIFY(ui->isShown(QStringLiteral("receiptView")));
        QVERIFY(!ui->item(QStringLiteral("preview_printBar"))->isEnabled());
        QVERIFY(ui->tap(QStringLiteral("multiButton_main_button")));
        QTest::qWait(100);
        QVERIFY(!c->isPrinting());
        QCOMPARE(peer->ticketCount(), 0);
        ui->close();
        QTest::qWait(20);
        Registry::instance().remove<PreviewCtrl>();
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestPreviewPage)
#include "tst_previewpage.moc"
