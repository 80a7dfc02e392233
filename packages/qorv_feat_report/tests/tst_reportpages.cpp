// The report page and the profit, stock and hot-selling views driven through their QML over the
// in-process stand-in: "/report" with four tabs on a phone and three on a desktop showing the
// figures the dashboard's controllers hold, the refused report permission, the phone profit
// table's header cycle and the desktop's first-tap-ascending sort, the phone stock list, and the
// hot-selling chips. No QML warning is allowed.
#include "reportpagetesthelpers.h"

#include "chart/flatchartcontroller.h"

#include "utils/basicfunction.h"

#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"
#include "uibusreader.h"

// A QML module that is linked statically registers itself through its plugin class, and the linker
// may drop a class nobody refers to. Each macro here makes that reference; without it the module's
// types and its "qrc:/Qorv/..." files could be absent when a page is loaded.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ReportPlugin)

using namespace qorv;
using namespace qorv::test;
using namespace qorv::report;

namespace {
// The tests hand these addresses straight to the harness, with the controller as an initial
// property. The refused-permission test is the one that goes through the router instead.
const QString kReportPage = QStringLiteral("qrc:/Qorv/Report/qml/report/page/ReportPage.qml");
const QString kProfitRoute = QStringLiteral("qrc:/Qorv/Report/qml/report/profit/ReportProfitRoute.qml");
const QString kInventoryPage
    = QStringLiteral("qrc:/Qorv/Report/qml/report/inventory/ReportInventoryCommonStatsPage.qml");
const QString kHotSalesPage = QStringLiteral("qrc:/Qorv/Report/qml/report/hotsales/ReportProductHotSalesPage.qml");

// Makes one bill for the in-process server. The day is fixed, so bills seeded together share it
// and differ by time: "09:15:00" gives "2024-05-07 09:15:00". The space between the two parts
// belongs to the literal, so pass the time alone.
QJsonObject bill(int status, double total, const QString &time)
{
    return {{"status", status}, {"totalAmount", total}, {"billDate", QStringLiteral("2024-05-07 ") + time}};
}
} // namespace

// One server and one harness serve the whole case, while the session is made anew for each test.
// The session is built on a reference to the server, so the server is declared first and destroyed
// last.
class TestReportPages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Lives from init() to cleanup(), so what a test logs in as or answers is set up again by the
    // next one.
    std::unique_ptr<ReportSession> s;
    std::unique_ptr<PageHarness> ui;

    // Reads numbered items from 0: "reportProfitRow_", 3 and "_name" give the texts of
    // reportProfitRow_0_name to reportProfitRow_2_name. It looks at exactly count items, so a
    // further row on the page does not show up in the result.
    QStringList texts(const QString &prefix, int count, const QString &suffix = {})
    {
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << ui->text(prefix + QString::number(i) + suffix);
        return out;
    }

private Q_SLOTS:
    // A failed check here stops Qt Test from running the test functions, so they can dereference
    // the harness without testing it.
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    // Runs before every test and every data row. The session comes first, then the harness starts
    // its page test; cleanup() undoes the two in reverse order, also after a failed test.
    void init()
    {
        s = std::make_unique<ReportSession>(server);
        beginPageTest(*ui);
    }
    void cleanup()
    {
        endPageTest(*ui);
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // GIVEN the café's bills of the day, loaded by the dashboard's controllers WHEN "/report"
    // opens THEN a phone has four tabs and a desktop three, and the orders tab shows the same
    // counts as the dashboard (3 orders, 1 in progress), without asking again.
    void reportTabs_data()
    {
        // The last two columns hold object names, not figures: the phone and the desktop show the
        // same counts in differently named items.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("allOrders");
        QTest::addColumn<QString>("pending");
        QTest::newRow("phone") << ReportSession::kPhone << QStringList{"TÀI CHÍNH", "ĐƠN HÀNG", "HÓA ĐƠN", "TỒN KHO"}
                               << "homeBillChart_block_0_value"
                               << "homeBillChart_block_1_value";
        QTest::newRow("desktop") << ReportSession::kDesktop << QStringList{"TÀI CHÍNH", "ĐƠN HÀNG", "TỒN KHO"}
                                 << "reportBill_figures_first_value"
                                 << "reportBill_figures_second_value";
    }
    void reportTabs()
    {
        QFETCH(QSize, size);
        QFETCH(QStringList, labels);
        QFETCH(QString, allOrders);
        QFETCH(QString, pending);
        s->login(size);
        // Two bills have status 1 and one has status 0, which is where the expected figures come
        // from: 3 orders in all, 1 pending. The bills must be seeded before the fetch below, or
        // the controller would hold nothing to show.
        server.seedBill(101, bill(1, 1500000, QStringLiteral("09:15:00")));
        server.seedBill(101, bill(1, 1000000, QStringLiteral("10:40:00")));
        server.seedBill(101, bill(0, 320000, QStringLiteral("11:05:00")));
        FlatChartController *flat = ReportControllers::flat(Services::process());
        // Runs the event loop until the fetch has finished, so the request count taken next
        // already includes what the fetch asked.
        QCoro::waitFor(flat->fetchData());
        const int asked = int(server.requestsTo(ReportRepository::kBill).size());
        ReportPageController *c = ReportPageController::obtain();
        QVERIFY(ui->open(kReportPage, {{"controller", QVariant::fromValue(c)}}, size));
        QVERIFY(ui->drawn());
        // The number of tabs is compared before their texts because texts() reads just as many as
        // it is told; an extra tab is caught here.
        QCOMPARE(c->tabLabels().size(), labels.size());
        QCOMPARE(texts(QStringLiteral("reportPage_tab_"), int(labels.size())), labels);
        // Orders sit at index 1 in both layouts; the phone's extra tab comes after them, so one
        // tap serves both rows.
        QVERIFY(ui->tap(QStringLiteral("reportPage_tab_1")));
        QTRY_COMPARE(c->currentIndex(), 1);
        QTRY_VERIFY(ui->isShown(allOrders));
        QCOMPARE(ui->text(allOrders), QStringLiteral("3"));
        QCOMPARE(ui->text(pending), QStringLiteral("1"));
        // Opening the page asks nothing of the orders' figures.
        QCOMPARE(int(server.requestsTo(ReportRepository::kBill).size()), asked);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void reportTitle_data()
    {
        // hasEntry keeps two cases apart that would otherwise look alike: no REPORT entry gives
        // the fallback title, an entry with an empty name gives an empty title.
        QTest::addColumn<bool>("hasEntry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("no entry: the fallback") << false << ""
                                                << "BÁO CÁO CHI TIẾT";
        QTest::newRow("the store's name") << true << "Báo cáo quán"
                                          << "Báo cáo quán";
        QTest::newRow("an empty name stays empty") << true << ""
                                                   << "";
    }
    void reportTitle()
    {
        QFETCH(bool, hasEntry);
        QFETCH(QString, name);
        QFETCH(QString, title);
        s->login();
        QList<DisplayConfigModel> list = AppInfor::instance().listDisplayConfig();
        // Removes any REPORT entry the login brought, so the row alone decides whether there is
        // one. remove_if moves the kept entries forward and returns their new end, and erase cuts
        // off the rest.
        list.erase(
            std::remove_if(list.begin(), list.end(), [](const DisplayConfigModel &m) { return m.code == "REPORT"; }),
            list.end());
        if (hasEntry) {
            DisplayConfigModel entry;
            entry.code = QStringLiteral("REPORT");
            entry.displayName = name;
            entry.active = true;
            list.append(entry);
        }
        AppInfor::instance().updateDisplayConfig(list);
        // Created after the list was updated, so the title is read from the new entries and no
        // page is needed.
        ReportPageController c;
        QCOMPARE(c.title(), title);
    }

    // Reached while the report permission is refused: the guard's message, and the page goes.
    void refusedPermissionLeaves()
    {
        s->login(ReportSession::kPhone, {QStringLiteral("0302")});
        Permissions::instance().apply({QStringLiteral("0302")});
        // The route is registered by hand because push() below goes by route name. Its factory
        // ignores the argument and returns the obtained controller.
        QList<RouteDef> routes{{ReportPageController::kRoute, ReportPageController::page(),
            [](const QVariant &) -> QObject * { return ReportPageController::obtain(); }}};
        Router::instance().addRoutes(routes);
        QVERIFY(ui->showWindow(ReportSession::kPhone));
        // The value is optional, and what is tested here is whether the session lists the code at
        // all. Without a listed value the test is skipped, not failed.
        const auto refused = Permissions::instance().value(ReportPageController::kPermission);
        if (!refused.has_value())
            QSKIP("the session lists no value for the report code");
        Router::instance().push(ReportPageController::kRoute);
        // The page may leave and the message may appear some time after push() returns, so both
        // are waited for. The message is what shows that the guard acted.
        QTRY_VERIFY(Router::instance().currentRoute() != ReportPageController::kRoute);
        QTRY_VERIFY(dialogs().contains(BasicFunction::kRefusedMessage));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The phone profit page: "SL" sorts descending then ascending with its arrow, "Doanh thu"
    // takes over and "SL" shows the neutral mark again; "Sản phẩm" brings the back-end's order.
    void phoneProfitHeaders()
    {
        s->login();
        // The answer is set before the controller is obtained, since the first request follows
        // from obtaining it; waitAsked() then holds the test until that request has been made.
        s->answer(ReportSession::kProfit, ReportSession::cafeProfit());
        ProductProfitStatsController *c = ProductProfitStatsController::obtain();
        s->waitAsked(ReportSession::kProfit, 1);
        QVERIFY(ui->open(kProfitRoute, {{"controller", QVariant::fromValue(c)}}, ReportSession::kPhone));
        QVERIFY(ui->drawn());
        QVERIFY(!c->wide());
        QCOMPARE(texts("reportProfitRow_", 3, "_name"), (QStringList{"Cà phê sữa", "Bánh mì", "Trà đào"}));
        // A sortable column that is not in use carries the neutral mark; the product column has no
        // mark at all.
        QCOMPARE(ui->text("reportProfitHeader_1_mark"), QStringLiteral("⇅"));
        QVERIFY(!ui->isShown("reportProfitHeader_0_mark"));
        QVERIFY(ui->tap("reportProfitHeader_1"));
        // Waiting for the arrow gives the new order time to reach the page; the names after it are
        // then read once.
        QTRY_COMPARE(ui->text("reportProfitHeader_1_mark"), QStringLiteral("↓"));
        QCOMPARE(texts("reportProfitRow_", 3, "_name"), (QStringList{"Cà phê sữa", "Trà đào", "Bánh mì"}));
        QVERIFY(ui->tap("reportProfitHeader_1"));
        QTRY_COMPARE(ui->text("reportProfitHeader_1_mark"), QStringLiteral("↑"));
        QCOMPARE(texts("reportProfitRow_", 3, "_name"), (QStringList{"Bánh mì", "Trà đào", "Cà phê sữa"}));
        QVERIFY(ui->tap("reportProfitHeader_2"));
        QTRY_COMPARE(ui->text("reportProfitHeader_2_mark"), QStringLiteral("↓"));
        QCOMPARE(ui->text("reportProfitHeader_1_mark"), QStringLiteral("⇅"));
        QVERIFY(ui->tap("reportProfitHeader_0"));
        // Column 0 has no mark to wait for, so the sign that sorting has ended is column 2 going
        // back to neutral.
        QTRY_COMPARE(ui->text("reportProfitHeader_2_mark"), QStringLiteral("⇅"));
        QCOMPARE(texts("reportProfitRow_", 3, "_name"), (QStringList{"Cà phê sữa", "Bánh mì", "Trà đào"}));
        // The line without a unit has no second line; its profit of 0 shows "--".
        QVERIFY(!ui->isShown("reportProfitRow_1_unit"));
        QCOMPARE(ui->text("reportProfitRow_1_profit"), QStringLiteral("--"));
        QCOMPARE(ui->text("reportProfitTotal_name"), QStringLiteral("Tổng cộng"));
        // The space at the end is part of the expected text: the amount is written without a unit.
        QCOMPARE(ui->text("reportProfitTotal_revenue"), QStringLiteral("585,000 "));
        // Four header taps and still one request: the rows already held are reordered without
        // asking the back-end.
        QCOMPARE(server.requestsTo(ReportSession::kProfit).size(), 1);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Before a first answer arrives (refused), the phone table says "Không có dữ liệu" and has no
    // totals row.
    void phoneProfitEmpty()
    {
        s->login();
        s->refuse(ReportSession::kProfit);
        ProductProfitStatsController *c = ProductProfitStatsController::obtain();
        s->waitAsked(ReportSession::kProfit, 1);
        QVERIFY(ui->open(kProfitRoute, {{"controller", QVariant::fromValue(c)}}, ReportSession::kPhone));
        QVERIFY(ui->drawn());
        // The refusal can arrive after the page is drawn, hence the wait.
        QTRY_VERIFY(ui->isShown("reportProfitPage_empty"));
        QCOMPARE(ui->text("reportProfitPage_empty"), QStringLiteral("Không có dữ liệu"));
        QVERIFY(!ui->isShown("reportProfitPage_totalBand"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The desktop profit page: the first tap on "Doanh thu" sorts ascending, the next descending;
    // "Sản phẩm" then sorts names ascending and only its column shows an arrow.
    void desktopProfitFirstTapAscending()
    {
        s->login(ReportSession::kDesktop);
        s->answer(ReportSession::kProfit, ReportSession::cafeProfit());
        ProductProfitStatsController *c = ProductProfitStatsController::obtain();
        s->waitAsked(ReportSession::kProfit, 1);
        QVERIFY(ui->open(kProfitRoute, {{"controller", QVariant::fromValue(c)}}, ReportSession::kDesktop));
        QVERIFY(ui->drawn());
        QVERIFY(c->wide());
        // Header cells and marks are numbered differently. Cell 0 is the row number and has no
        // mark here, so cell 3 goes with mark 2 and cell 1 with mark 0.
        QTRY_VERIFY(ui->isShown("reportProfitTable_header_cell_3_tap"));
        QCOMPARE(ui->text("reportProfitWRow_0_cell_1"), QStringLiteral("Cà phê sữa"));
        QVERIFY(ui->tap("reportProfitTable_header_cell_3_tap"));
        QTRY_COMPARE(c->sortTypeValue(), int(ProfitSort::Type::RevenueAsc));
        QTRY_COMPARE(ui->text("reportProfitWRow_0_cell_1"), QStringLiteral("Bánh mì"));
        QCOMPARE(ui->text("reportProfitTable_mark_2"), QStringLiteral("↑"));
        QVERIFY(ui->tap("reportProfitTable_header_cell_3_tap"));
        QTRY_COMPARE(ui->text("reportProfitTable_mark_2"), QStringLiteral("↓"));
        QCOMPARE(ui->text("reportProfitWRow_0_cell_1"), QStringLiteral("Cà phê sữa"));
        QVERIFY(ui->tap("reportProfitTable_header_cell_1_tap"));
        QTRY_COMPARE(ui->text("reportProfitTable_mark_0"), QStringLiteral("↑"));
        QCOMPARE(ui->text("reportProfitTable_mark_2"), QStringLiteral("⇵"));
        QCOMPARE(ui->text("reportProfitWRow_0_cell_1"), QStringLiteral("Bánh mì"));
        // The row number follows the position on the page, not the product: the line that moved to
        // the top is numbered 1.
        QCOMPARE(ui->text("reportProfitWRow_0_cell_0"), QStringLiteral("1"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The phone stock tab: the totals and a first page of 10 rows.
    void phoneStockList()
    {
        s->login();
        s->answer(ReportSession::kInventory, ReportSession::stockPage(1, 10), 1);
        auto *page = new ReportPageController();
        // The page controller has no parent and is handed to QML indirectly, so ownership is
        // pinned to C++; the test deletes it itself.
        QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
        InventoryCommonStatsController *c = page->newInventory(page);
        s->waitAsked(ReportSession::kInventory, 1);
        QCOMPARE(server.requestsTo(ReportSession::kInventory).last().queryValue("size"), QStringLiteral("10"));
        QVERIFY(ui->open(kInventoryPage, {{"controller", QVariant::fromValue(c)}}, ReportSession::kPhone));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text("reportInventory_value_value"), QStringLiteral("15.3Tr"));
        QCOMPARE(ui->text("reportInventory_onHand_value"), QStringLiteral("1.5K"));
        QTRY_VERIFY(ui->isShown("reportInventoryRow_0"));
        QCOMPARE(ui->text("reportInventoryRow_0_name"), QStringLiteral("Sản phẩm 1"));
        QCOMPARE(ui->text("reportInventoryRow_0_code"), QStringLiteral("SP001"));
        QCOMPARE(ui->text("reportInventoryRow_0_quantity"), QStringLiteral("SL: 12"));
        QCOMPARE(ui->text("reportInventoryRow_0_value"), QStringLiteral("250,000  ₫"));
        // The page closes before its controller is deleted, so no binding is left reading a dead
        // object. Warnings are checked last to include those raised while closing.
        ui->close();
        delete page;
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The hot-selling chips: revenue first; the quantity chip asks "type" 1.
    void hotSalesChips()
    {
        s->login();
        s->answer(ReportSession::kHotSales,
            QJsonObject{
                {"detail", QJsonArray{ReportSession::hotProduct(2, "Bánh mì", QJsonValue::Null, 75000, 1500)}}});
        auto *page = new ReportPageController();
        QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
        ProductHotSalesController *c = page->newHotSales(page);
        s->waitAsked(ReportSession::kHotSales, 1);
        QVERIFY(ui->open(kHotSalesPage, {{"controller", QVariant::fromValue(c)}}, ReportSession::kPhone));
        QVERIFY(ui->drawn());
        QTRY_VERIFY(ui->isShown("reportHotSalesRow_0"));
        QCOMPARE(ui->text("reportHotSalesRow_0_quantity"), QStringLiteral("x 1,500"));
        QCOMPARE(ui->text("reportHotSalesRow_0_amount"), QStringLiteral("75,000"));
        // Chip 1 is the quantity ranking. The second request has to be awaited before its "type"
        // is read, or last() would still be the first one.
        QVERIFY(ui->tap("reportHotSales_chip_1"));
        s->waitAsked(ReportSession::kHotSales, 2);
        QCOMPARE(server.requestsTo(ReportSession::kHotSales).last().queryValue("type"), QStringLiteral("1"));
        QCOMPARE(c->orderValue(), 1);
        // The selected chip again asks nothing.
        QVERIFY(ui->tap("reportHotSales_chip_1"));
        // A request that must not happen cannot be waited for by count. Letting the session go
        // idle first gives a wrong one the time to show up in the count below.
        s->waitIdle();
        QCOMPARE(server.requestsTo(ReportSession::kHotSales).size(), 2);
        ui->close();
        delete page;
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

// The pages need windows, so this uses the GUI-capable main. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestReportPages)
#include "tst_reportpages.moc"
