// The printer screens in a window with the overlay, over the stand-in's café printers (a LAN
// printer at 127.0.0.1 and a Bluetooth one): the list on a phone and beside the detail on a wide
// screen, the search, the printer-choice sheet and what it completes with, the detail's checks,
// its save and its delete after the confirmation. Any QML warning fails the test.

#include "controller/detailprinterctrl.h"
#include "controller/listprinterctrl.h"
#include "printerchoice.h"
#include "routepageprint.h"

#include "assets.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "standinbackend.h"
#include "utils/appconfig.h"
#include "utils/tapguard.h"

#include <QQuickStyle>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "pageharness.h"
#include "printsessionhelpers.h"
#include "sessionfixture.h"
#include "uibusreader.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_PrintConfigPlugin)

using namespace qorv;
using namespace qorv::test;

namespace {
const QString kList = QStringLiteral("/api/client/page/print-setting/get-with-paging");
const QString kUpdate = QStringLiteral("/api/client/page/print-setting/update");
const QString kDelete = QStringLiteral("/api/client/page/print-setting/delete/1");
const QString kCollection = QStringLiteral("print_setting");
const QString kListScreen = QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/config_printer/ListPrinterScreen.qml");
const QString kDetailPage = QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/config_printer/DetailPrinterPage.qml");
// A page of this package to stand under the printer-choice sheet.
const QString kUnderPage = QStringLiteral("qrc:/Qorv/PrintConfig/qml/feat/preview/ReceiptView.qml");

QVariantMap lanRecord()
{
    return {{"id", 1}, {"printName", QStringLiteral("Máy in quầy")}, {"ipAddress", "127.0.0.1"}, {"type", 1},
        {"pageSize", "K80"}, {"typeTemplate", QVariant()}};
}
QVariantMap bluetoothRecord()
{
    return {{"id", 2}, {"printName", QStringLiteral("Máy in bếp Bluetooth")}, {"ipAddress", "66:22:B3:4C:19:0A"},
        {"type", 0}, {"pageSize", "K58"}, {"typeTemplate", QVariant()}};
}

/// Where a choice lands when the sheet closes.
struct Choosing
{
    bool done = false;
    std::optional<PrinterInput> result;
};
std::shared_ptr<Choosing> choose(std::optional<PrinterInput> current)
{
    auto out = std::make_shared<Choosing>();
    [](std::optional<PrinterInput> c, std::shared_ptr<Choosing> r) -> QCoro::Task<> {
        r->result = co_await PrinterChoice::choose(UiBus::instance(), Services::process(), std::move(c));
        r->done = true;
    }(std::move(current), out);
    return out;
}

} // namespace

class TestPrinterPages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PageHarness> ui;

    /// The top route's page, opened with its controller as the navigation stack gives it.
    QQuickItem *openRoute(const QString &url, QSize size)
    {
        RouteEntry *top = Router::instance().top();
        return ui->open(url,
            {{QStringLiteral("controller"), QVariant::fromValue(top->controller())},
                {QStringLiteral("routeEntry"), QVariant::fromValue(top)}},
            size);
    }
    /// "/list_printer" at `size`, its first page shown.
    bool openList(QSize size, int expected = 2)
    {
        AppConfig::instance().setViewSize(size);
        Router::instance().push(QStringLiteral("/list_printer"));
        if (!openRoute(kListScreen, size))
            return false;
        return QTest::qWaitFor([&] {
            auto *list = Registry::instance().find<ListPrinterCtrl>();
            return list && list->items().size() == expected && ui->item(QStringLiteral("printerList_list"))
                && ui->item(QStringLiteral("printerList_list"))->property("count").toInt() == expected;
        });
    }
    /// Replaces the whole text of the field `name` by typing `text` over it.
    bool retype(const QString &name, const QString &text)
    {
        QQuickItem *editor = PageHarness::inside(ui->item(name), QStringLiteral("inputTextField"));
        if (!editor || !ui->click(editor))
            return false;
        QTest::keyClick(ui->window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui->window, Qt::Key_Delete);
        return text.isEmpty() || ui->type(name, text);
    }
    bool tap(const QString &name)
    {
        TapGuard::shared().reset();
        QQuickItem *item = nullptr;
        if (!QTest::qWaitFor([&] { return (item = ui->item(name)) && item->isVisible() && item->width() > 0; }))
            return false;
        return ui->click(item);
    }
    static QString lastSnackBar()
    {
        const auto *s = lastShown(QStringLiteral("snackbar"));
        return s ? s->text : QString();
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
        fx = std::make_unique<SessionFixture>();
        QVERIFY(putOwnerSession(server, *fx, 101));
        SessionFixture::setNetwork(true);
        // The wizard's page stands in by name until the package lists its own (which then wins).
        Router::instance().addRoutes({{QStringLiteral("/create_printer"), {}, {}}});
        Router::instance().addRoutes(RoutePagePrint::route());
        UiBus::instance().reset();
        TapGuard::shared().reset();
        ui->warnings.clear();
        server.clearRequests();
    }
    void cleanup()
    {
        ui->close();
        UiBus::instance().reset();
        Router::instance().clear();
        QTest::qWait(20); // the pages' controllers go with the event loop
        Registry::instance().remove<ListPrinterCtrl>();
        Registry::instance().remove<DetailPrinterCtrl>();
        fx.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // ---- the list ----

    // GIVEN the café's two printers THEN the list shows each with its type and paper size; a
    // phone shows the list alone, a wide screen the list with the detail's hint beside it.
    void listShowsTheCafesPrinters_data() { addPhoneAndDesktopRows(); }
    void listShowsTheCafesPrinters()
    {
        QFETCH(QSize, size);
        QVERIFY(openList(size));
        QCOMPARE(ui->text(QStringLiteral("listPrinter_appBar_title")), QStringLiteral("Danh sách máy in"));
        QCOMPARE(ui->text(QStringLiteral("printerList_item_0_name")), QStringLiteral("Máy in quầy"));
        QCOMPARE(ui->text(QStringLiteral("printerList_item_0_kind")), QStringLiteral("Máy in LAN - Khổ in 80mm"));
        QCOMPARE(ui->text(QStringLiteral("printerList_item_1_name")), QStringLiteral("Máy in bếp Bluetooth"));
        QCOMPARE(ui->text(QStringLiteral("printerList_item_1_kind")), QStringLiteral("Bluetooth - Khổ in 58mm"));
        QVERIFY(!ui->isShown(QStringLiteral("printerList_empty")));
        QVERIFY(ui->isShown(QStringLiteral("listPrinter_add")));
        const bool wide = size == kDesktop;
        QCOMPARE(ui->isShown(QStringLiteral("listPrinterPageW")), wide);
        QCOMPARE(ui->isShown(QStringLiteral("detailPrinter_hint")), wide);
        if (wide) {
            QCOMPARE(ui->text(QStringLiteral("detailPrinter_hint")), QStringLiteral("Nhấn vào máy in để xem chi tiết"));
            QVERIFY(!ui->isShown(QStringLiteral("detailPrinter_delete")));
            QVERIFY(!ui->isShown(QStringLiteral("detailPrinter_appBar_back")));
            QCOMPARE(ui->text(QStringLiteral("detailPrinter_appBar_title")), QString());
            // Three fifths for the list.
            QCOMPARE(ui->item(QStringLiteral("listPrinterPage"))->width(), size.width() * 3.0 / 5.0);
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the list WHEN "quầy" is typed in the search field THEN, after the pause, page 0 is
    // asked with that keyword and only the counter printer is left; clearing it brings both back.
    void searchNarrowsTheList()
    {
        QVERIFY(openList(kPhone));
        server.clearRequests();
        QVERIFY(ui->type(QStringLiteral("listPrinter_search_field"), QStringLiteral(" quầy ")));
        QTRY_VERIFY_WITH_TIMEOUT(server.requestsTo(kList).size() == 1, 4000);
        const auto sent = server.requestsTo(kList).first();
        QCOMPARE(sent.queryValue("keyword"), QStringLiteral("quầy"));
        QCOMPARE(sent.queryValue("page"), QStringLiteral("0"));
        QTRY_COMPARE(ui->item(QStringLiteral("printerList_list"))->property("count").toInt(), 1);
        QCOMPARE(ui->text(QStringLiteral("printerList_item_0_name")), QStringLiteral("Máy in quầy"));

        QVERIFY(tap(QStringLiteral("listPrinter_search_clear")));
        QTRY_COMPARE(ui->item(QStringLiteral("printerList_list"))->property("count").toInt(), 2);
        QCOMPARE(server.requestsTo(kList).last().queryValue("keyword"), QString());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Pulled down past its top, the list asks page 0 again; pulled up past its end, page 1.
    void pullsReloadAndLoadMore()
    {
        QVERIFY(openList(kPhone));
        server.clearRequests();
        QQuickItem *list = ui->item(QStringLiteral("printerList_list"));
        const auto drag = [this, list](int dy) {
            const QPoint from = list->mapToScene(QPointF(list->width() / 2, list->height() / 2)).toPoint();
            QTest::mousePress(ui->window, Qt::LeftButton, {}, from);
            for (int step = 1; step <= 10; ++step)
                QTest::mouseMove(ui->window, from + QPoint(0, dy * step / 10), 10);
            QTest::mouseRelease(ui->window, Qt::LeftButton, {}, from + QPoint(0, dy), 10);
        };
        drag(200);
        QTRY_COMPARE(server.requestsTo(kList).size(), 1);
        QCOMPARE(server.requestsTo(kList).first().queryValue("page"), QStringLiteral("0"));
        QTRY_VERIFY(!Registry::instance().find<ListPrinterCtrl>()->isRefreshing());
        drag(-200);
        QTRY_COMPARE(server.requestsTo(kList).size(), 2);
        QCOMPARE(server.requestsTo(kList).last().queryValue("page"), QStringLiteral("1"));
        // Past the last page nothing is added.
        QTRY_VERIFY(!Registry::instance().find<ListPrinterCtrl>()->isLoadingMore());
        QCOMPARE(list->property("count").toInt(), 2);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN no connection THEN nothing is asked and the list says it has no printer.
    void offlineShowsTheEmptyText()
    {
        SessionFixture::setNetwork(false);
        AppConfig::instance().setIsOffline(true);
        AppConfig::instance().setViewSize(kPhone);
        Router::instance().push(QStringLiteral("/list_printer"));
        QVERIFY(openRoute(kListScreen, kPhone));
        QTRY_VERIFY(ui->isShown(QStringLiteral("printerList_emptyText")));
        QCOMPARE(ui->text(QStringLiteral("printerList_emptyText")), QStringLiteral("Chưa có máy in nào"));
        // The add button of the empty sheet is not the list screen's.
        QVERIFY(!ui->isShown(QStringLiteral("printerList_add")));
        QVERIFY(server.requestsTo(kList).isEmpty());
        AppConfig::instance().setIsOffline(false);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A tap on a printer opens its detail: its own page on a phone (the record as the argument),
    // the pane beside the list on a wide screen.
    void tapOpensTheDetail_data() { addPhoneAndDesktopRows(); }
    void tapOpensTheDetail()
    {
        QFETCH(QSize, size);
        QVERIFY(openList(size));
        QVERIFY(tap(QStringLiteral("printerList_item_1_tap")));
        if (size == kPhone) {
            QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/detail_printer"));
            QCOMPARE(SessionFixture::routeArgument().toMap().value("id").toLongLong(), 2);
        } else {
            QCOMPARE(SessionFixture::route(), QStringLiteral("/list_printer"));
            QTRY_VERIFY(ui->isShown(QStringLiteral("detailPrinter_name")));
            QCOMPARE(ui->fieldText(QStringLiteral("detailPrinter_name")), QStringLiteral("Máy in bếp Bluetooth"));
            // A Bluetooth printer has no address field.
            QVERIFY(!ui->isShown(QStringLiteral("detailPrinter_address")));
            QCOMPARE(ui->text(QStringLiteral("detailPrinter_type")), QStringLiteral("Loại máy in: Bluetooth"));
            QVERIFY(ui->isShown(QStringLiteral("detailPrinter_delete")));
            QVERIFY(!ui->isShown(QStringLiteral("multiButton_second")));
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // ---- the printer-choice sheet ----

    // GIVEN a print holding the LAN printer WHEN the sheet opens THEN that printer is outlined in
    // the accent blue and the Bluetooth one is not; a tap on the LAN printer completes the choice
    // with its host, port 9100, 5 s and its name, and the sheet and its list go.
    void choosingTheLanPrinter_data() { addPhoneAndDesktopRows(); }
    void choosingTheLanPrinter()
    {
        QFETCH(QSize, size);
        QVERIFY(ui->open(kUnderPage, {}, size));
        auto choosing = choose(CustomTcpPrinterInput{QStringLiteral("127.0.0.1"), 9100, 5000, QStringLiteral("x")});
        QTRY_VERIFY(ui->isShown(QStringLiteral("listPrinterBottomSheet")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Kết nối máy in"));
        QTRY_COMPARE(ui->item(QStringLiteral("printerList_list"))->property("count").toInt(), 2);
        QVERIFY(ui->item(QStringLiteral("printerList_item_0"))->property("selected").toBool());
        QVERIFY(!ui->item(QStringLiteral("printerList_item_1"))->property("selected").toBool());
        // No search field and no add button in the sheet.
        QVERIFY(!ui->isShown(QStringLiteral("listPrinter_search")));
        QVERIFY(!ui->isShown(QStringLiteral("printerList_add")));
        QQuickItem *box = ui->item(QStringLiteral("bottomSheet_box"));
        if (size == kDesktop)
            QVERIFY2(qAbs(box->width() - size.width() / 3.0) < 1, qPrintable(QString::number(box->width())));
        else // the list's body is the window's height over 1.8, under the title row
            QCOMPARE(ui->item(QStringLiteral("listPrinterBottomSheet"))->property("miniSizeHeight").toDouble(),
                size.height() / 1.8);

        QVERIFY(tap(QStringLiteral("printerList_item_0_tap")));
        QTRY_VERIFY(choosing->done);
        QVERIFY(choosing->result);
        const auto *tcp = std::get_if<CustomTcpPrinterInput>(&*choosing->result);
        QVERIFY(tcp);
        QCOMPARE(tcp->host, QStringLiteral("127.0.0.1"));
        QCOMPARE(tcp->port, quint16(9100));
        QCOMPARE(tcp->timeoutMs, 5000);
        QCOMPARE(tcp->printerName, QStringLiteral("Máy in quầy"));
        QTRY_VERIFY(!ui->isShown(QStringLiteral("listPrinterBottomSheet")));
        QVERIFY(!Registry::instance().find<ListPrinterCtrl>());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Choosing the Bluetooth printer gives its device address and name.
    void choosingTheBluetoothPrinter()
    {
        QVERIFY(ui->open(kUnderPage, {}, kPhone));
        auto choosing = choose(std::nullopt);
        QTRY_COMPARE(ui->item(QStringLiteral("printerList_list"))->property("count").toInt(), 2);
        QVERIFY(!ui->item(QStringLiteral("printerList_item_0"))->property("selected").toBool());
        QVERIFY(tap(QStringLiteral("printerList_item_1_tap")));
        QTRY_VERIFY(choosing->done);
        QVERIFY(choosing->result);
        const auto *bt = std::get_if<BluetoothPrinterInput>(&*choosing->result);
        QVERIFY(bt);
        QCOMPARE(bt->address, QStringLiteral("66:22:B3:4C:19:0A"));
        QCOMPARE(bt->name, QStringLiteral("Máy in bếp Bluetooth"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Closed with its close button, the sheet gives nothing.
    void closingGivesNothing()
    {
        QVERIFY(ui->open(kUnderPage, {}, kPhone));
        auto choosing = choose(std::nullopt);
        QTRY_VERIFY(ui->isShown(QStringLiteral("listPrinterBottomSheet")));
        QVERIFY(tap(QStringLiteral("bottomSheet_close")));
        QTRY_VERIFY(choosing->done);
        QVERIFY(!choosing->result);
        QVERIFY(!Registry::instance().find<ListPrinterCtrl>());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a LAN printer stored with an address that is not a dotted IPv4 one WHEN it is chosen
    // THEN the sheet closes with nothing and the snack bar says the address is invalid.
    void aBadAddressCannotBeChosen()
    {
        server.collection(kCollection)
            ->insert(QJsonObject{{"id", 3}, {"comId", 101}, {"printName", QStringLiteral("Máy in tầng 2")},
                {"ipAddress", "printer.local"}, {"type", 1}, {"pageSize", "K58"}, {"typeTemplate", QJsonValue::Null}});
        QVERIFY(ui->open(kUnderPage, {}, kPhone));
        auto choosing = choose(std::nullopt);
        QTRY_COMPARE(ui->item(QStringLiteral("printerList_list"))->property("count").toInt(), 3);
        QCOMPARE(ui->text(QStringLiteral("printerList_item_2_name")), QStringLiteral("Máy in tầng 2"));
        QVERIFY(tap(QStringLiteral("printerList_item_2_tap")));
        QTRY_VERIFY(choosing->done);
        QVERIFY(!choosing->result);
        QCOMPARE(lastSnackBar(), QStringLiteral("configPrint_invalidIpAddress"));
        QTRY_COMPARE(ui->text(QStringLiteral("snackBar_text")), QStringLiteral("Địa chỉ IP của máy in không hợp lệ"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // What the sheet closed with is read back only when its address is one its kind may reach;
    // a LAN printer is always on port 9100 with 5 s, whatever the map says.
    void closedWithIsCheckedAgain_data()
    {
        QTest::addColumn<QVariant>("closedWith");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("address");
        const auto lan = [](const QString &address, int port) {
            return QVariant(
                QVariantMap{{"kind", "lan"}, {"address", address}, {"name", "A"}, {"port", port}, {"timeoutMs", 1}});
        };
        QTest::newRow("lan") << lan("192.168.1.20", 9100) << "lan"
                             << "192.168.1.20";
        QTest::newRow("lan on another port") << lan("192.168.1.20", 22) << "lan"
                                             << "192.168.1.20";
        QTest::newRow("lan host name") << lan("printer.local", 9100) << ""
                                       << "";
        QTest::newRow("bluetooth") << QVariant(QVariantMap{{"kind", "bluetooth"}, {"address", "66:22:B3:4C:19:0A"},
            {"name", "B"}}) << "bluetooth"
                                   << "66:22:B3:4C:19:0A";
        QTest::newRow("bluetooth, an IPv4 address")
            << QVariant(QVariantMap{{"kind", "bluetooth"}, {"address", "192.168.1.20"}, {"name", "B"}}) << ""
            << "";
        QTest::newRow("unknown kind") << QVariant(QVariantMap{{"kind", "usb"}, {"address", "192.168.1.20"},
            {"name", "C"}}) << ""
                                      << "";
        QTest::newRow("dismissed") << QVariant() << ""
                                   << "";
    }
    void closedWithIsCheckedAgain()
    {
        QFETCH(QVariant, closedWith);
        QFETCH(QString, kind);
        QFETCH(QString, address);
        if (kind.isEmpty() && closedWith.isValid())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be printed to")));
        const auto input = PrinterChoice::inputOf(closedWith);
        QCOMPARE(input.has_value(), !kind.isEmpty());
        if (!input)
            return;
        if (kind == QLatin1String("lan")) {
            const auto &tcp = std::get<CustomTcpPrinterInput>(*input);
            QCOMPARE(tcp.host, address);
            QCOMPARE(tcp.port, quint16(9100));
            QCOMPARE(tcp.timeoutMs, 5000);
        } else {
            QCOMPARE(std::get<BluetoothPrinterInput>(*input).address, address);
        }
    }

    // GIVEN a store without printers THEN the sheet says so and offers to add one; on a phone the
    // button opens the wizard's page.
    void emptySheetOffersToAdd()
    {
        server.collection(kCollection)->remove(101, 1);
        server.collection(kCollection)->remove(101, 2);
        QVERIFY(ui->open(kUnderPage, {}, kPhone));
        auto choosing = choose(std::nullopt);
        QTRY_VERIFY(ui->isShown(QStringLiteral("printerList_add")));
        QCOMPARE(ui->text(QStringLiteral("printerList_emptyText")), QStringLiteral("Chưa có máy in nào"));
        QCOMPARE(ui->text(QStringLiteral("printerList_add_label")), QStringLiteral("Thêm mới máy in"));
        QVERIFY(tap(QStringLiteral("printerList_add_button")));
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/create_printer"));
        UiBus::instance().closeTopSheet();
        QTRY_VERIFY(choosing->done);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // ---- the detail ----

    // GIVEN the LAN printer's page on a phone WHEN its name and paper size are changed and saved
    // THEN the stand-in stores them (the name trimmed, the address kept) and the page closes.
    void detailEditsAndSaves()
    {
        Router::instance().push(QStringLiteral("/list_printer"));
        AppConfig::instance().setViewSize(kPhone);
        Router::instance().push(QStringLiteral("/detail_printer"), lanRecord());
        QVERIFY(openRoute(kDetailPage, kPhone));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("detailPrinter_name")), QStringLiteral("Máy in quầy"));
        QCOMPARE(ui->text(QStringLiteral("detailPrinter_appBar_title")), QStringLiteral("Chi tiết máy in"));
        QCOMPARE(ui->fieldText(QStringLiteral("detailPrinter_address")), QStringLiteral("127.0.0.1"));
        QCOMPARE(ui->text(QStringLiteral("detailPrinter_type")), QStringLiteral("Loại máy in: Máy in LAN"));
        QVERIFY(ui->item(QStringLiteral("detailPrinter_k80"))->property("selected").toBool());
        QVERIFY(ui->isShown(QStringLiteral("multiButton_second")));
        QVERIFY(ui->isShown(QStringLiteral("detailPrinter_appBar_back")));

        QVERIFY(retype(QStringLiteral("detailPrinter_name"), QStringLiteral(" Máy in thu ngân ")));
        QVERIFY(tap(QStringLiteral("detailPrinter_k58_tap")));
        QTRY_VERIFY(ui->item(QStringLiteral("detailPrinter_k58"))->property("selected").toBool());
        QVERIFY(tap(QStringLiteral("multiButton_main")));
        QTRY_COMPARE(server.requestsTo(kUpdate).size(), 1);
        const QJsonObject body = server.requestsTo(kUpdate).first().jsonObject();
        QCOMPARE(body.value("id").toInteger(), 1);
        QCOMPARE(body.value("comId").toInteger(), 101);
        QCOMPARE(body.value("printName").toString(), QStringLiteral("Máy in thu ngân"));
        QCOMPARE(body.value("ipAddress").toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(body.value("pageSize").toString(), QStringLiteral("K58"));
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/list_printer"));
        const auto stored = server.collection(kCollection)->get(101, 1);
        QVERIFY(stored);
        QCOMPARE(stored->value("printName").toString(), QStringLiteral("Máy in thu ngân"));
        QCOMPARE(stored->value("pageSize").toString(), QStringLiteral("K58"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A LAN address that is empty or not a dotted IPv4 one is refused under its field and
    // nothing is sent; a blank name is refused the same way.
    void detailRefusesABadForm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("addressError");
        QTest::newRow("address past 255") << "Máy in quầy"
                                          << "192.168.1.300"
                                          << ""
                                          << "Địa chỉ IP không hợp lệ";
        QTest::newRow("three parts") << "Máy in quầy"
                                     << "192.168.1"
                                     << ""
                                     << "Địa chỉ IP không hợp lệ";
        QTest::newRow("a host name") << "Máy in quầy"
                                     << "printer.local"
                                     << ""
                                     << "Địa chỉ IP không hợp lệ";
        QTest::newRow("empty address") << "Máy in quầy"
                                       << ""
                                       << ""
                                       << "Địa chỉ IP không được để trống";
        QTest::newRow("blank name") << "   "
                                    << "192.168.1.20"
                                    << "Tên máy in không được để trống!"
                                    << "";
    }
    void detailRefusesABadForm()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, nameError);
        QFETCH(QString, addressError);
        AppConfig::instance().setViewSize(kPhone);
        Router::instance().push(QStringLiteral("/detail_printer"), lanRecord());
        QVERIFY(openRoute(kDetailPage, kPhone));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("detailPrinter_address")), QStringLiteral("127.0.0.1"));
        QVERIFY(retype(QStringLiteral("detailPrinter_name"), name));
        QVERIFY(retype(QStringLiteral("detailPrinter_address"), address));
        QVERIFY(tap(QStringLiteral("multiButton_main")));
        QTRY_COMPARE(ui->fieldError(QStringLiteral("detailPrinter_address")), addressError);
        QCOMPARE(ui->fieldError(QStringLiteral("detailPrinter_name")), nameError);
        QTest::qWait(50);
        QVERIFY(server.requestsTo(kUpdate).isEmpty());
        QCOMPARE(SessionFixture::route(), QStringLiteral("/detail_printer"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the wide list with the LAN printer in the pane WHEN delete is tapped THEN the
    // confirmation asks; "Hủy" keeps it, "Xóa" deletes it on the stand-in, the list reloads with
    // the one printer left and the pane shows its hint again.
    void detailDeletesAfterTheConfirmation()
    {
        QVERIFY(openList(kDesktop));
        QVERIFY(tap(QStringLiteral("printerList_item_0_tap")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("detailPrinter_name")), QStringLiteral("Máy in quầy"));

        QVERIFY(tap(QStringLiteral("detailPrinter_delete_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("dialogButton_cancel")));
        QCOMPARE(ui->text(QStringLiteral("dialogMessage")), QStringLiteral("Bạn có muốn xoá máy in này không?"));
        QVERIFY(tap(QStringLiteral("dialogButton_cancel")));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 0);
        QTest::qWait(50);
        QVERIFY(server.requestsTo(kDelete).isEmpty());
        QVERIFY(ui->isShown(QStringLiteral("detailPrinter_name")));

        QVERIFY(tap(QStringLiteral("detailPrinter_delete_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("dialogButton_confirm")));
        QVERIFY(tap(QStringLiteral("dialogButton_confirm")));
        QTRY_COMPARE(server.requestsTo(kDelete).size(), 1);
        QCOMPARE(server.requestsTo(kDelete).first().method, QByteArray("PUT"));
        QVERIFY(!server.collection(kCollection)->get(101, 1));
        QTRY_VERIFY(ui->isShown(QStringLiteral("detailPrinter_hint")));
        QTRY_COMPARE(ui->item(QStringLiteral("printerList_list"))->property("count").toInt(), 1);
        QCOMPARE(ui->text(QStringLiteral("printerList_item_0_name")), QStringLiteral("Máy in bếp Bluetooth"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // On a phone the confirmation's "Xóa" has the focus: Enter deletes, and the page closes
    // onto the list.
    void enterConfirmsTheDelete()
    {
        Router::instance().push(QStringLiteral("/list_printer"));
        AppConfig::instance().setViewSize(kPhone);
        Router::instance().push(QStringLiteral("/detail_printer"), lanRecord());
        QVERIFY(openRoute(kDetailPage, kPhone));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("detailPrinter_name")), QStringLiteral("Máy in quầy"));
        QVERIFY(tap(QStringLiteral("detailPrinter_delete_tap")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("dialogButton_confirm")));
        QTest::keyClick(ui->window, Qt::Key_Return);
        QTRY_COMPARE(server.requestsTo(kDelete).size(), 1);
        QTRY_COMPARE(SessionFixture::route(), QStringLiteral("/list_printer"));
        QVERIFY(!server.collection(kCollection)->get(101, 1));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // A wide pane that showed the LAN printer and then the Bluetooth one saves the Bluetooth
    // printer's own device address.
    void paneKeepsTheBluetoothAddress()
    {
        QVERIFY(openList(kDesktop));
        QVERIFY(tap(QStringLiteral("printerList_item_0_tap")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("detailPrinter_address")), QStringLiteral("127.0.0.1"));
        QVERIFY(tap(QStringLiteral("printerList_item_1_tap")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("detailPrinter_name")), QStringLiteral("Máy in bếp Bluetooth"));
        QVERIFY(tap(QStringLiteral("multiButton_main")));
        QTRY_COMPARE(server.requestsTo(kUpdate).size(), 1);
        const QJsonObject body = server.requestsTo(kUpdate).first().jsonObject();
        QCOMPARE(body.value("id").toInteger(), 2);
        QCOMPARE(body.value("ipAddress").toString(), bluetoothRecord().value("ipAddress").toString());
        QCOMPARE(body.value("type").toInt(), 0);
        QTRY_VERIFY(ui->isShown(QStringLiteral("detailPrinter_hint")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestPrinterPages)
#include "tst_printerpages.moc"
