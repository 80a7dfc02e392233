// The customer list and the card history as a user sees them, over the stand-in: the phone list
// ("Danh sách khách hàng", its back arrow, the tabs, the rows with their phone, tax-code and
// address lines, the empty text), a tab's tap, the search field's text sent after its pause, the
// add button hidden offline, a row opening the detail page; the wide screen's three columns, the
// filter column's selected row and its icons by position, a row filling the detail column; and
// the history's two lists with their rows and colours. No QML warning is allowed.
#include "customerlist/customerctrlimp.h"
#include "customerlist/customerroute.h"
#include "history/customerhistorypanes.h"
#include "history/tabhistoryctrl.h"
#include "hive/boxcustomerdatahive.h"
#include "repository/customerrepository.h"

#include "customerlisttesthelpers.h"
#include "pagesuite.h"
#include "tryverify.h"
#include "uibusreader.h"

#include <QtQml/QQmlExtensionPlugin>

// Drives the real QML pages in a window and compares two ends of the same action: what was drawn
// and what was asked of the in-process backend. A test first scripts the answers, then builds the
// controller and opens the page, finds items by name, clicks or types, and waits until the request
// or the drawn row appears. The backend and the page harness serve the whole case, while the
// session and the list controller are made anew for a test and torn down page first. A script has
// to be added before the action that asks for it.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_CustomerPlugin)

using namespace qorv;
using namespace qorv::customer;
using namespace qorv::test;

namespace {
// These are resource paths that follow the QML module's folders, so moving a page means changing
// its path here too.
const QString kListPage = QStringLiteral("qrc:/Qorv/Customer/qml/customer/customerlist/CustomerPage.qml");
const QString kHistoryPage = QStringLiteral("qrc:/Qorv/Customer/qml/customer/history/TransactionHistory.qml");
const QString kPage = CustomerRepository::kPage;
const QString kHistory = CustomerRepository::kHistory;
const QString kDetailRoute = CustomerCtrl::kDetailRoute;

// The position decides the tab's index: NCC at 1 and KH at 2 become tabs 1 and 2, because "Tất cả"
// takes index 0.
DisplayConfigModel entry(const QString &code, const QString &name, int position)
{
    DisplayConfigModel config;
    config.code = code;
    config.displayName = name;
    config.position = position;
    config.active = true;
    return config;
}

// The rows are chosen to differ. Row 0 is type 1 with phone, tax code and address, row 1 is type 3
// with a phone only, and row 2 is type 2 with neither phone nor address. The checks on hidden
// lines, badges and the tapped customer count on this order.
QJsonArray threeCustomers()
{
    return QJsonArray{
        customerRow(2, "Nguyễn Thị Lan", 1, {}, "0912345678", "0101234567", "Phường Hồng Hải, TP. Hạ Long"),
        customerRow(5, "Công ty Hải Long", 3, {}, "0203111222"), customerRow(7, "Trần Văn Bình", 2)};
}
} // namespace

class TestCustomerListPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Members are destroyed in reverse order, so the backend declared above outlives the session,
    // the harness and the controller that work with it.
    std::unique_ptr<StoreTestSession> s;
    std::unique_ptr<PageHarness> ui;
    // Filled by openList only; the tests of the wide route and of the history leave it empty.
    ClosingPtr<CustomerCtrlImp> list;

    // Returns once a whole span of `ms` brings no new request. Starting at -1 forces at least one
    // wait: with 1 request at first and 3 after 80 ms it waits again, and ends when the count is
    // still 3. An answer delayed for longer than `ms` is not waited for.
    void waitIdle(int ms = 80)
    {
        int before = -1;
        while (before != int(server.requests().size())) {
            before = int(server.requests().size());
            QTest::qWait(ms);
        }
    }

    /// The list at `size`, its first page scripted, loaded and drawn.
    bool openList(QSize size, const QJsonArray &rows = threeCustomers())
    {
        // The layout, store, grants and tab entries are set before the controller exists, because
        // onInit already loads the list from them.
        AppConfig::instance().setViewSize(size);
        s->enterStore(kCafe, QStringLiteral("minhkhoa"));
        StoreTestSession::grant({QStringLiteral("0301"), QStringLiteral("0302")});
        // QVERIFY returns without a value and so does not fit a bool function; the false reaches
        // the QVERIFY around the caller's openList instead.
        if (!AppInfor::instance().updateDisplayConfig({entry("NCC", "Nhà cung cấp", 1), entry("KH", "Khách hàng", 2)}))
            return false;
        // Without times() or always() the script answers one request, so a test that causes a
        // second page request adds its own script.
        server.addScript(backend::Script::on("GET", kPage).json(pageOf(rows)));
        list.reset(new CustomerCtrlImp());
        list->onInit();
        waitIdle();
        // The page receives a plain QObject pointer and does not own the controller, so `list`
        // must stay alive as long as the page is open.
        return ui->open(kListPage, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(list.get())}}, size)
            && ui->drawn();
    }

    // Builds the item's name from the row and the part: 0 and "phone" give
    // listCustomer_row_0_phone.
    QString rowText(int row, const QString &part) const
    {
        return ui->text(QStringLiteral("listCustomer_row_%1_%2").arg(row).arg(part));
    }

private Q_SLOTS:
    // init() dereferences `ui`, which is set here. When this check fails, QTest runs none of the
    // tests.
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real, QStringList{kDetailRoute});
        AppConfig::instance().setIsOffline(false);
        beginPageTest(*ui);
    }
    void cleanup()
    {
        // The page goes first, while the controller its bindings read still exists; the session
        // goes last, after the controllers that use it.
        endPageTest(*ui);
        list.reset();
        // Lets go of the controllers that CustomerRoute::controllers() registered, which `list`
        // does not hold.
        Registry::instance().reset();
        // The flag lives in a singleton and a failed check leaves its test early, so a test that
        // stopped while offline would otherwise pass that state on.
        AppConfig::instance().setIsOffline(false);
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    void thePhoneListShowsItsTabsAndRows()
    {
        QVERIFY(openList(kPhone));
        QCOMPARE(ui->text(QStringLiteral("customersMobilePage_appBar_title")), QStringLiteral("Danh sách khách hàng"));
        QVERIFY(ui->isShown(QStringLiteral("customersMobilePage_tabs")));
        // A null item means the filter column was not created at all, which is stricter than being
        // hidden.
        QVERIFY(!ui->item(QStringLiteral("filterPage")));
        QCOMPARE(ui->text(QStringLiteral("customerTab_0")), QStringLiteral("Tất cả"));
        QCOMPARE(ui->text(QStringLiteral("customerTab_1")), QStringLiteral("Nhà cung cấp"));
        QCOMPARE(ui->text(QStringLiteral("customerTab_2")), QStringLiteral("Khách hàng"));
        // The rows: the phone line with the tax code, the address line; lines hidden when empty.
        QCOMPARE(rowText(0, "name"), QStringLiteral("Nguyễn Thị Lan"));
        QCOMPARE(rowText(0, "phone"), QStringLiteral("SĐT: 0912345678 - MST: 0101234567"));
        QCOMPARE(rowText(0, "address"), QStringLiteral("Phường Hồng Hải, TP. Hạ Long"));
        // Row 1 has no tax code, so the separator goes together with the "MST" part.
        QCOMPARE(rowText(1, "phone"), QStringLiteral("SĐT: 0203111222"));
        QVERIFY(!ui->isShown(QStringLiteral("listCustomer_row_1_address")));
        QVERIFY(!ui->isShown(QStringLiteral("listCustomer_row_2_phone")));
        QVERIFY(!ui->isShown(QStringLiteral("customersMobilePage_list_empty")));
        // The badge follows the type: a person, a person with a plus, a group.
        QVERIFY(
            ui->item(QStringLiteral("listCustomer_row_0_icon"))->property("source").toString().endsWith("person.svg"));
        // Row order is not type order: row 1 is type 3 and row 2 is type 2. Only the end of the
        // source is compared, so the icons' folder may change.
        QVERIFY(ui->item(QStringLiteral("listCustomer_row_1_icon"))
                    ->property("source")
                    .toString()
                    .endsWith("person_add.svg"));
        QVERIFY(
            ui->item(QStringLiteral("listCustomer_row_2_icon"))->property("source").toString().endsWith("groups.svg"));
        // Stands last in the test so that warnings raised by late bindings and by clicks count as
        // well.
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aTabsTapListsItsType()
    {
        QVERIFY(openList(kPhone));
        server.addScript(backend::Script::on("GET", kPage).json(pageOf({customerRow(5, "Công ty Hải Long", 3)})));
        QVERIFY(ui->click(QStringLiteral("customerTab_1")));
        // last() needs a request to be there already; the first page asked in openList provides
        // it.
        tryVerify([&] { return server.requestsTo(kPage).last().queryValue("type") == QLatin1String("3"); }, "the tab");
        tryVerify([&] { return rowText(0, "name") == QStringLiteral("Công ty Hải Long"); }, "its rows");
        // The answer holds one row, so the old rows 1 and 2 must be replaced, not kept below it.
        QVERIFY(!ui->item(QStringLiteral("listCustomer_row_1")));
        QCOMPARE(list->indexTab(), 1);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theSearchFieldSendsItsTextAfterItsPause()
    {
        QVERIFY(openList(kPhone));
        // The count is taken before typing because the request leaves some time after the last
        // key. A request sent after the first letter would also raise the count, but the keyword
        // check would then find "z" instead of "zz".
        const qsizetype before = server.requestsTo(kPage).size();
        server.addScript(backend::Script::on("GET", kPage).json(pageOf({})));
        QVERIFY(ui->type(QStringLiteral("customersMobilePage_search"), QStringLiteral("zz")));
        tryVerify([&] { return server.requestsTo(kPage).size() == before + 1; }, "the search's page");
        QCOMPARE(server.requestsTo(kPage).last().queryValue("keyword"), QStringLiteral("zz"));
        QCOMPARE(server.requestsTo(kPage).last().queryValue("page"), QStringLiteral("0"));
        tryVerify([&] { return ui->isShown(QStringLiteral("customersMobilePage_list_empty")); }, "the empty text");
        QCOMPARE(ui->text(QStringLiteral("customersMobilePage_list_empty")),
            QStringLiteral("Không tìm thấy thông tin khách hàng"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theAddButtonShowsOnlyOnline()
    {
        QVERIFY(openList(kPhone));
        QVERIFY(ui->isShown(QStringLiteral("customersMobilePage_add")));
        // The page stays open through both changes, so the button has to follow the flag live and
        // not just read it when the page is built.
        AppConfig::instance().setIsOffline(true);
        QTRY_VERIFY(!ui->isShown(QStringLiteral("customersMobilePage_add")));
        AppConfig::instance().setIsOffline(false);
        QTRY_VERIFY(ui->isShown(QStringLiteral("customersMobilePage_add")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void onAPhoneARowOpensTheDetailPage()
    {
        QVERIFY(openList(kPhone));
        QVERIFY(ui->click(QStringLiteral("listCustomer_row_1_tap")));
        tryVerify([] { return Router::instance().currentRoute() == kDetailRoute; }, "the detail page");
        // The whole customer travels as the route's arguments. They are read after the wait, when
        // the top entry is known to be the detail page.
        QCOMPARE(
            Router::instance().top()->arguments().value<CustomerResponse>().name, QStringLiteral("Công ty Hải Long"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theWideScreenShowsTheFilterTheListAndTheDetail()
    {
        QVERIFY(openList(kDesktop));
        QVERIFY(ui->isShown(QStringLiteral("filterPage")));
        QVERIFY(ui->isShown(QStringLiteral("customersMobilePage")));
        // openList makes the controller without a detail controller, so the third column is this
        // simple pane and not the customerDetailPage of the route's test.
        QVERIFY(ui->isShown(QStringLiteral("customerDetailPane")));
        QVERIFY(!ui->isShown(QStringLiteral("customersMobilePage_tabs")));
        // The columns share the width 2 : 5 : 5.
        const double filter = ui->item(QStringLiteral("filterPage"))->width();
        const double middle = ui->item(QStringLiteral("customersMobilePage"))->width();
        // At 200 pixels for the filter, the middle column should have 200 * 5 / 2 = 500. The
        // margin allows for rounding, which the factor 2.5 enlarges.
        QVERIFY(qAbs(filter * 5 / 2 - middle) < 2);
        QCOMPARE(
            ui->text(QStringLiteral("customerDetailPane_text")), QStringLiteral("Nhấn vào khách hàng để xem chi tiết"));
        // The filter rows: the tabs' names, icons by row, the first selected.
        QCOMPARE(
            ui->item(QStringLiteral("filterPage_tab_1"))->property("text").toString(), QStringLiteral("Nhà cung cấp"));
        // The icon goes by the row's position, so the supplier tab shows person.svg although a
        // supplier's badge in the list is person_add.svg.
        QVERIFY(ui->item(QStringLiteral("filterPage_tab_1"))->property("icon").toString().endsWith("person.svg"));
        QVERIFY(ui->item(QStringLiteral("filterPage_tab_0"))->property("icon").toString().endsWith("done_all.svg"));
        QVERIFY(ui->item(QStringLiteral("filterPage_tab_0"))->property("isSelected").toBool());
        // WHEN the supplier row is tapped THEN it is selected and its type is listed
        server.addScript(backend::Script::on("GET", kPage).json(pageOf({customerRow(5, "Công ty Hải Long", 3)})));
        QVERIFY(ui->click(QStringLiteral("filterPage_tab_1_tap")));
        // Row 0 was "Nguyễn Thị Lan" before, so this name there proves the new answer is drawn,
        // and the request can then be read without waiting.
        tryVerify([&] { return rowText(0, "name") == QStringLiteral("Công ty Hải Long"); }, "the suppliers");
        QCOMPARE(server.requestsTo(kPage).last().queryValue("type"), QStringLiteral("3"));
        QVERIFY(ui->item(QStringLiteral("filterPage_tab_1"))->property("isSelected").toBool());
        QVERIFY(!ui->item(QStringLiteral("filterPage_tab_0"))->property("isSelected").toBool());
        // AND a row fills the detail column, the page stays
        QVERIFY(ui->click(QStringLiteral("listCustomer_row_0_tap")));
        QTRY_COMPARE(ui->text(QStringLiteral("customerDetailPane_text")), QStringLiteral("Công ty Hải Long"));
        QVERIFY(Router::instance().currentRoute() != kDetailRoute);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The route's controllers on a wide window: the detail page beside the list shows the row
    // tapped in the list.
    void theWideRouteShowsTheTappedCustomerInTheDetailPage()
    {
        // Must come before CustomerRoute::controllers(), which makes a detail controller only for
        // a wide view.
        AppConfig::instance().setViewSize(kDesktop);
        s->enterStore(kCafe, QStringLiteral("minhkhoa"));
        StoreTestSession::grant({QStringLiteral("0301"), QStringLiteral("0302"), QStringLiteral("0303")});
        server.addScript(backend::Script::on("GET", kPage).always().json(pageOf(threeCustomers())));
        // The store has a card kind (the detail asks).
        server.addScript(backend::Script::on("GET", CustomerRepository::kCardKinds)
                             .always()
                             .json(pageOf({QJsonObject{{"id", 1}, {"name", "Thẻ Vàng"}}})));
        // The data here is a single object and not a list of rows, so the answer is written out
        // instead of using pageOf.
        server.addScript(backend::Script::on("GET", CustomerRepository::urlGetDefaultCard(kCafe))
                             .always()
                             .json(QJsonObject{{"status", true}, {"message", QJsonArray()},
                                 {"data", QJsonObject{{"id", 1}, {"name", "Thẻ Vàng"}}}}));
        // Returns the list's controller, already started, so there is no onInit call here; the
        // detail controller is reached through it.
        QObject *controller = CustomerRoute::controllers();
        waitIdle();
        QVERIFY(ui->open(kListPage, {{QStringLiteral("controller"), QVariant::fromValue(controller)}}, kDesktop));
        QVERIFY(ui->drawn());
        QVERIFY(ui->isShown(QStringLiteral("customerDetailPage")));
        QVERIFY(!ui->item(QStringLiteral("customerDetailPane")));
        QVERIFY(ui->click(QStringLiteral("listCustomer_row_1_tap")));
        tryVerify(
            [&] { return ui->fieldText(QStringLiteral("customerDetail_name")) == QStringLiteral("Công ty Hải Long"); },
            "the customer in the detail page");
        QVERIFY(Router::instance().currentRoute() != kDetailRoute);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theHistoryShowsItsTwoLists()
    {
        s->enterStore(kCafe, QStringLiteral("minhkhoa"));
        // Of the two amounts in a row, the third argument is the money and the fourth the points:
        // the first row shows 25 in the points list, not 25,000.
        server.addScript(
            backend::Script::on("GET", kHistory)
                .json(pageOf({historyRow(1, 5, 25000, 25, "HD01", "Đổi điểm tại quầy"), historyRow(2, 2, 0, 1250)})));
        // The page gets only the customer's id and asks for type 1, the points, by itself.
        QVERIFY(ui->open(kHistoryPage, {{QStringLiteral("customerId"), qint64(2)}}, kPhone));
        QVERIFY(ui->drawn());
        // Waits for the second row, so both rows can be read from here on.
        tryVerify([&] { return ui->item(QStringLiteral("transactionHistory_row_1")); }, "the point rows");
        QCOMPARE(server.requestsTo(kHistory).last().queryValue("type"), QStringLiteral("1"));
        QCOMPARE(server.requestsTo(kHistory).last().queryValue("customerId"), QStringLiteral("2"));
        QCOMPARE(ui->text(QStringLiteral("transactionHistory_list_0_text")), QStringLiteral("Lịch sử tích điểm"));
        QCOMPARE(ui->text(QStringLiteral("transactionHistory_list_1_text")), QStringLiteral("Lịch sử chi tiêu"));
        QCOMPARE(ui->text(QStringLiteral("transactionHistory_row_0_type")), QStringLiteral("Quy đổi điểm(HD01)"));
        QCOMPARE(ui->text(QStringLiteral("transactionHistory_row_0_value")), QStringLiteral("25"));
        QCOMPARE(ui->text(QStringLiteral("transactionHistory_row_0_description")), QStringLiteral("Đổi điểm tại quầy"));
        QCOMPARE(ui->text(QStringLiteral("transactionHistory_row_1_value")), QStringLiteral("1,250"));
        QVERIFY(!ui->isShown(QStringLiteral("transactionHistory_row_1_description")));
        const QColor blue
            = ui->item(QStringLiteral("transactionHistory_row_0_value"))->property("color").value<QColor>();
        const QColor red
            = ui->item(QStringLiteral("transactionHistory_row_1_value"))->property("color").value<QColor>();
        // The colours are compared with each other and not with fixed values, so the theme's
        // shades may change.
        QVERIFY(blue != red);
        // Kept for the end of the test, where the money list must have taken over exactly this
        // colour.
        const QColor selected
            = ui->item(QStringLiteral("transactionHistory_list_0_text"))->property("color").value<QColor>();
        QVERIFY(
            selected != ui->item(QStringLiteral("transactionHistory_list_1_text"))->property("color").value<QColor>());
        // WHEN the money list is tapped THEN its rows replace the points, the money shown
        server.addScript(backend::Script::on("GET", kHistory).json(pageOf({historyRow(9, 0, 150000, 0)})));
        QVERIFY(ui->click(QStringLiteral("transactionHistory_list_1_tap")));
        tryVerify([&] { return server.requestsTo(kHistory).last().queryValue("type") == QLatin1String("2"); },
            "the money list");
        // The request is seen before its answer is drawn, hence the retrying compare. This row has
        // 150000 in money and 0 points, so the text also shows which amount the list uses.
        QTRY_COMPARE(ui->text(QStringLiteral("transactionHistory_row_0_value")), QStringLiteral("150,000"));
        QVERIFY(!ui->item(QStringLiteral("transactionHistory_row_1")));
        QCOMPARE(
            ui->item(QStringLiteral("transactionHistory_list_1_text"))->property("color").value<QColor>(), selected);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

// The Q_OBJECT class is defined in this .cpp, so its generated moc code has to be included below
// it.
QTEST_MAIN(TestCustomerListPage)
#include "tst_customerlistpage.moc"
