// The warehouse screens as a stock keeper uses them, over the stand-in, at phone and desktop
// sizes: the list's header, tabs and days, a day expanded to its documents, a document opened
// (its own page on a phone, the right pane on a desktop), the detail's three cards with edit and
// delete where the document's kind allows them, a page without display entries, and the discount
// page's mode chips and field. No QML warning is allowed.
#include "routepagewarehouse.h"

#include "discount/discountctrlimp.h"
#include "discount/discountpage.h"

#include "platform/router/routeentry.h"
#include "utils/basicfunction.h"

#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"
#include "warehousetesthelpers.h"

// Statically linked QML plugins register only when the executable imports them. Without these
// lines the pages' module imports would not resolve at run time.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_RsInoutwardPlugin)

using namespace qorv;
using namespace qorv::test;
using namespace qorv::warehouse;

// A test seeds documents, opens a page through the router, then reads and clicks items by object
// name in the harness window. The server is declared first, so it outlives the session and the
// harness that use it.
class TestWarehousePages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Made anew on the shared server for each test or data row, and dropped in cleanup().
    std::unique_ptr<WarehouseSession> s;
    // Filled once by startPageCase() and kept across all tests, so its per-test state is bracketed
    // by beginPageTest() and endPageTest().
    std::unique_ptr<PageHarness> ui;

    // Looked up on each call rather than kept, as the controller comes and goes with its route.
    // openList() takes null as a failed opening.
    static WarehouseCtrl *list() { return Registry::instance().find<WarehouseCtrl>(); }

    // Draws the router's top entry in the harness window, handing the page its controller and
    // entry as properties. A push alone does not change what the harness shows, so a test calls
    // this again after a navigation to a new route. It returns false when the stack is empty or
    // the page fails to open.
    bool showTop(QSize size)
    {
        RouteEntry *entry = Router::instance().top();
        if (!entry)
            return false;
        return ui->open(entry->page().toString(),
                   {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                       {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
                   size)
            != nullptr;
    }
    // Logs in before the push, so the controller starts with the session and display entries in
    // place. An empty `entries` list gives the page without its header, actions and search.
    bool openList(QSize size, const QList<DisplayConfigModel> &entries = WarehouseSession::bothEntries())
    {
        s->login(size, entries);
        Router::instance().push(RoutePageRsInOutWard::warehouseRoute);
        if (!list() || !showTop(size)) {
            // The caller's QVERIFY sees only false, so the QML warnings are printed here to tell
            // why.
            qWarning() << "the list did not open:" << ui->warnings;
            return false;
        }
        s->waitIdle();
        return ui->drawn();
    }
    // Four receipts (second argument 1) over three days and one issue (2). The receipts add up to
    // 100,000 + 50,000 + 20,000 + 10,000 = 180,000, the issue to 70,000. Document 5 alone carries
    // the code "N1", which takes the edit and delete buttons away from its detail. Changing an
    // amount or a date here breaks the figures the tests expect.
    void seed()
    {
        s->addDocument(1, 1, "2024-05-07T08:15:00", 100000);
        s->addDocument(2, 1, "2024-05-07T10:30:00", 50000);
        s->addDocument(3, 1, "2024-05-06T17:00:00", 20000, {}, QStringLiteral("Đại lý Sữa Minh An"));
        s->addDocument(4, 2, "2024-05-07T09:00:00", 70000);
        s->addDocument(5, 1, "2024-05-05T09:00:00", 10000, QStringLiteral("N1"));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<WarehouseSession>(server);
        Router::instance().addRoutes(RoutePageRsInOutWard::route());
        beginPageTest(*ui);
    }
    void cleanup()
    {
        endPageTest(*ui);
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // Qt Test runs the test once for each row, with init() and cleanup() around each run.
    void theListsDays_data() { addPhoneAndDesktopRows(); }
    void theListsDays()
    {
        QFETCH(QSize, size);
        // Seeded before the page opens, so that its first load finds the documents.
        seed();
        QVERIFY(openList(size));
        QCOMPARE(ui->text("warehousePage_appBar_title"), QStringLiteral("Kho hàng"));
        QCOMPARE(ui->text("warehousePage_period"), QStringLiteral("Tháng này"));
        QCOMPARE(ui->text("warehousePage_headerTitle"), QStringLiteral("NHẬP KHO"));
        QCOMPARE(ui->text("warehousePage_headerAmount"), QStringLiteral("180,000 ₫"));
        QTRY_VERIFY(ui->isShown("warehouseDay_0"));
        QCOMPARE(ui->text("warehouseDay_0_label"), QStringLiteral("Hôm nay"));
        // Today holds documents 1 and 2: 100,000 + 50,000. Document 4 has the same date but is an
        // issue, so it stays out of this sum and count.
        QCOMPARE(ui->text("warehouseDay_0_sum"), QStringLiteral("150,000 ₫"));
        QCOMPARE(ui->text("warehouseDay_0_count"), QStringLiteral("(2)"));
        QCOMPARE(ui->text("warehouseDay_1_label"), QStringLiteral("Hôm qua"));
        QCOMPARE(ui->text("warehouseDay_2_label"), QStringLiteral("2 ngày trước"));
        // Days start collapsed. The row may not exist yet, so item() is tested before isShown().
        QVERIFY(!ui->item("warehouseDocument_1") || !ui->isShown("warehouseDocument_1"));
        // A tap on today's header shows its documents, newest first.
        QVERIFY(ui->click("warehouseDay_0_tap"));
        // Under the header at index 0, index 1 is the 10:30 document and index 2 the one of 08:15.
        QTRY_VERIFY(ui->item("warehouseDocument_1") && ui->isShown("warehouseDocument_1"));
        QCOMPARE(ui->text("warehouseDocument_1_time"), QStringLiteral("10:30"));
        QCOMPARE(ui->text("warehouseDocument_1_amount"), QStringLiteral("50,000 ₫"));
        QCOMPARE(ui->text("warehouseDocument_1_number"), QStringLiteral("NK000002"));
        QCOMPARE(ui->text("warehouseDocument_1_products"), QStringLiteral("1"));
        QCOMPARE(ui->text("warehouseDocument_1_party"), QStringLiteral("Công ty Cà phê Tây Nguyên"));
        // The issues tab.
        QVERIFY(ui->click("warehousePage_tab_1_tap"));
        // The tab's new figures arrive after the click, hence the retrying compares.
        QTRY_COMPARE(ui->text("warehousePage_headerTitle"), QStringLiteral("XUẤT KHO"));
        QTRY_COMPARE(ui->text("warehousePage_headerAmount"), QStringLiteral("70,000 ₫"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aPhoneOpensTheDetailPage()
    {
        seed();
        QVERIFY(openList(kPhone));
        QVERIFY(ui->click("warehouseDay_0_tap"));
        QTRY_VERIFY(ui->item("warehouseDocument_2") && ui->isShown("warehouseDocument_2"));
        // Index 2 is the older document of the day, so the detail must show NK000001.
        QVERIFY(ui->click("warehouseDocument_2_tap"));
        QTRY_COMPARE(Router::instance().currentRoute(), RoutePageRsInOutWard::warehouseDetailRoute);
        QVERIFY(showTop(kPhone));
        s->waitIdle();
        QTRY_COMPARE(ui->text("warehouseDetail_number"), QStringLiteral("NK000001"));
        QCOMPARE(ui->text("warehouseDetail_appBar_title"), QStringLiteral("Chi tiết nhập hàng"));
        QCOMPARE(ui->text("warehouseDetail_time_value"), QStringLiteral("2024-05-07 08:15"));
        QCOMPARE(ui->text("warehouseDetail_party_label"), QStringLiteral("Nhà cung cấp"));
        QCOMPARE(ui->text("warehouseDetail_party_value"), QStringLiteral("Công ty Cà phê Tây Nguyên"));
        QCOMPARE(ui->text("warehouseDetail_classify_text"), QStringLiteral("Nhập kho"));
        QCOMPARE(ui->text("warehouseDetail_note_value"), QStringLiteral("Giao buổi sáng"));
        QCOMPARE(ui->text("warehouseDetail_line_0_name"), QStringLiteral("Sữa tươi"));
        QCOMPARE(ui->text("warehouseDetail_line_0_price"), QStringLiteral("18,000 x 3"));
        QCOMPARE(ui->text("warehouseDetail_line_0_total"), QStringLiteral("54,000 ₫"));
        QCOMPARE(ui->text("warehouseDetail_quantity_value"), QStringLiteral("3"));
        QCOMPARE(ui->text("warehouseDetail_discount_value"), QStringLiteral("5,000 ₫"));
        QCOMPARE(ui->text("warehouseDetail_cost_value"), QStringLiteral("2,000 ₫"));
        // The total is the amount seeded for the document, not a sum of the card: 54,000 - 5,000 +
        // 2,000 would give 51,000.
        QCOMPARE(ui->text("warehouseDetail_total_value"), QStringLiteral("100,000 ₫"));
        QVERIFY(ui->isShown("warehouseDetail_edit"));
        QVERIFY(ui->isShown("warehouseDetail_delete"));
        // The bin asks first.
        QVERIFY(ui->click("warehouseDetail_delete_tap"));
        QCOMPARE(dialogs(), (QStringList{"rsInoutward_wardDeleteNoti"}));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aDocumentOfAnotherKindOffersNoActions()
    {
        seed();
        s->login(kPhone);
        // Goes straight to the detail with the id and code of document 5, without the list.
        Router::instance().push(RoutePageRsInOutWard::warehouseDetailRoute,
            QVariant::fromValue(DetailWarehouseArguments{5, QStringLiteral("N1")}));
        QVERIFY(showTop(kPhone));
        s->waitIdle();
        QTRY_COMPARE(ui->text("warehouseDetail_number"), QStringLiteral("NK000005"));
        // The buttons must not be created at all, which is stricter than being hidden.
        QVERIFY(!ui->item("warehouseDetail_edit"));
        QVERIFY(!ui->item("warehouseDetail_delete"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theDesktopShowsTheDocumentBesideTheList()
    {
        seed();
        QVERIFY(openList(kDesktop));
        QVERIFY(ui->isShown("warehouseDetail_empty"));
        QCOMPARE(ui->text("warehouseDetail_empty"), QStringLiteral("Nhấn vào đơn hàng để xem chi tiết"));
        QCOMPARE(ui->text("warehouseDetail_appBar_title"), QStringLiteral("Chi tiết xuất hàng"));
        QVERIFY(!ui->item("warehouseDetail_edit"));
        QVERIFY(ui->click("warehouseDay_0_tap"));
        QTRY_VERIFY(ui->item("warehouseDocument_1") && ui->isShown("warehouseDocument_1"));
        QVERIFY(ui->click("warehouseDocument_1_tap"));
        QTRY_COMPARE(ui->text("warehouseDetail_number"), QStringLiteral("NK000002"));
        QVERIFY(!ui->isShown("warehouseDetail_empty"));
        // The pane fills in place and the route stays, so no second showTop() is needed here,
        // unlike on the phone.
        QCOMPARE(Router::instance().currentRoute(), RoutePageRsInOutWard::warehouseRoute);
        QVERIFY(ui->isShown("warehouseDetail_edit"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void withoutDisplayEntriesOnlyTheBar_data() { addPhoneAndDesktopRows(); }
    void withoutDisplayEntriesOnlyTheBar()
    {
        QFETCH(QSize, size);
        QVERIFY(openList(size, {}));
        QVERIFY(ui->isShown("warehousePage_appBar"));
        QVERIFY(!ui->isShown("warehousePage_header"));
        QVERIFY(!ui->isShown("warehousePage_actions"));
        QVERIFY(!ui->isShown("warehousePage_search"));
        // Without entries the page must not even ask the server for documents. openList() has
        // already waited for idle, so a request sent on opening would be counted.
        QCOMPARE(s->listRequests(), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theDiscountPage()
    {
        // GIVEN the form's discount of 15,000 on goods of 200,000, WHEN the page opens, THEN the
        // field shows it in amount mode; the chips switch the mode and start the field at 0; the
        // keypad's confirm key hands the result back.
        QVERIFY(openList(kPhone, {}));
        std::optional<DiscountModel> got;
        // Tells a finished page from an open one, since `got` is empty both before the result and
        // when none is given.
        bool done = false;
        // The lambda takes references as parameters instead of captures: the temporary closure is
        // gone once the coroutine suspends, while parameters live on in its frame.
        [](std::optional<DiscountModel> &out, bool &finished) -> QCoro::Task<> {
            out = co_await DiscountPage::open(DiscountModel{200000, 15000, 0, std::nullopt});
            finished = true;
        }(got, done);
        QTRY_VERIFY(ui->item("warehouseDiscount_input"));
        QVERIFY(ui->drawn());
        auto *ctrl = Registry::instance().find<DiscountCtrl>();
        QVERIFY(ctrl);
        QCOMPARE(ctrl->keyboard()->text(), QStringLiteral("15,000"));
        QVERIFY(ui->isShown("warehouseDiscount_keypad"));
        QVERIFY(ui->click("warehouseDiscount_percent_tap"));
        QTRY_VERIFY(ctrl->isPercent());
        QCOMPARE(ctrl->keyboard()->text(), QStringLiteral("0"));
        // Typed only so that the switch back has something to clear; the 0 checked next proves the
        // reset.
        ctrl->keyboard()->insertText(QStringLiteral("5"));
        QVERIFY(ui->click("warehouseDiscount_value_tap"));
        QTRY_VERIFY(!ctrl->isPercent());
        QCOMPARE(ctrl->keyboard()->text(), QStringLiteral("0"));
        QVERIFY(ui->click("warehouseDiscount_percent_tap"));
        ctrl->keyboard()->insertText(QStringLiteral("8"));
        ctrl->keyboard()->done();
        QTRY_VERIFY(done);
        QVERIFY(got);
        // The percentage comes back as typed, not turned into 16,000 of the 200,000, and the
        // amount stays empty.
        QCOMPARE(got->currentPercent, std::optional<double>(8));
        QVERIFY(!got->currentDiscount);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

// The moc output is included below because the Q_OBJECT class lives in a .cpp file; without it the
// class's meta-object would be undefined at link time.
QTEST_MAIN(TestWarehousePages)
#include "tst_warehousepages.moc"
