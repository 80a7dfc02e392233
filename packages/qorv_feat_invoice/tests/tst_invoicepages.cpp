// The invoice list as the owner uses it, over the stand-in back-end, at phone and desktop sizes:
// the date headers with their counts, the cards with their badges and amounts, the tabs (a strip
// on a phone, filter buttons on a desktop), the empty text, selecting by a long press and the
// checkbox, publishing through the selection bar, and the filter sheet applied. No QML warning
// is allowed.
#include "routepageinvoice.h"

#include "platform/router/routeentry.h"

#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include "invoicetesthelpers.h"
#include "pagesuite.h"

// A statically linked QML module is registered only if its plugin class is referenced somewhere;
// nothing else in this program names these classes, so without the three imports the engine could
// fail to find the modules when the page loads.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_InvoicePlugin)

using namespace qorv;
using namespace qorv::invoice;
using namespace qorv::test;

// Each test runs once per window size on a fresh session: it seeds the back-end, opens the list
// through the router, acts on the items by their names, and then compares the controller, the
// screen and the recorded requests. Changes that follow an action are awaited with the QTRY
// macros, since loading and drawing go on in the event loop.
class TestInvoicePages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<InvoiceSession> s;
    std::unique_ptr<PageHarness> ui;

    // Looked up afresh at each call, so no pointer is kept from one test to the next. The cast is
    // unchecked: whatever is registered as InvoicesCtrl must really be an InvoicesCtrlImp.
    // openList() tests the result for null before the tests rely on it.
    static InvoicesCtrlImp *list() { return static_cast<InvoicesCtrlImp *>(Registry::instance().find<InvoicesCtrl>()); }

    /// Opens "/invoices" as the home screen's button does, at `size`, and waits for the rows.
    bool openList(QSize size, int rows)
    {
        s->login(size);
        Router::instance().push(RoutePageInvoice::invoicesRoute);
        RouteEntry *entry = Router::instance().top();
        // Without an entry or a registered controller the lines below would go through a null
        // pointer; returning false makes the caller's QVERIFY fail instead.
        if (!entry || !list())
            return false;
        // The page gets its controller and route entry by name, from the same entry that the push
        // made, so the screen and list() work on one controller.
        if (!ui->open(entry->page().toString(),
                {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                    {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
                size)) {
            qWarning() << "the invoice list did not open:" << ui->warnings;
            return false;
        }
        // Both conditions are needed: the count alone could match while a load is still running,
        // and an idle controller may not hold the expected rows. After 5 seconds the wait gives
        // up, and the false result is returned below.
        const bool loaded = QTest::qWaitFor(
            [rows] { return !list()->isLoading() && list()->invoicesModel()->count() == rows; }, 5000);
        s->waitIdle();
        return loaded && ui->drawn();
    }

    /// A press held as a finger does, on the item.
    bool longPress(QQuickItem *target)
    {
        // The lookup passed in by the caller may find nothing; false then fails that test rather
        // than crashing on the null item.
        if (!target)
            return false;
        // The mouse events need window coordinates, so the item's centre is mapped out of its own:
        // for an item of 300 by 80 it is the point (150, 40) that gets mapped.
        const QPoint at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mousePress(ui->window, Qt::LeftButton, {}, at);
        // Longer than Qt's default press-and-hold interval of 800 ms. qWait keeps the event loop
        // running, which the hold timer needs; a plain sleep would block it.
        QTest::qWait(1000);
        QTest::mouseRelease(ui->window, Qt::LeftButton, {}, at);
        return true;
    }

    // Seeds the rows that the tests address by index. The list shows them in the reverse of this
    // order: Cường is row 0, Bình row 1 and An row 2. Only Bình and An can be selected, as they
    // have neither a number nor a tax check status.
    void seedThree()
    {
        s->seed(QStringLiteral("Nguyễn Văn An"), InvoiceSession::kYesterday);
        s->seed(QStringLiteral("Trần Thị Bình"), InvoiceSession::kToday,
            QJsonObject{{"errorPublish", QStringLiteral("Lỗi ký số")}});
        // The one invoice with a number and a running check: it carries both badges, cannot be
        // selected, and is the only match for the tab that asks for status -1.
        s->seed(QStringLiteral("Lê Văn Cường"), InvoiceSession::kToday,
            QJsonObject{{"no", 7}, {"status", 1}, {"taxCheckStatus", -1}, {"totalAmount", 1250000.0}});
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    // Qt Test calls init() before each data row, so the phone run and the desktop run of one test
    // each start with their own session.
    void init()
    {
        s = std::make_unique<InvoiceSession>(server);
        // The presets of the filter, made at the application's start (on the session's clock).
        DateFilterManager::instance().init();
        // The router has to know the invoice routes before openList() pushes one of them.
        Router::instance().addRoutes(RoutePageInvoice::route());
        beginPageTest(*ui);
    }
    // Runs after a failed test too. It undoes init() in reverse: the page part ends first, while
    // the session is still there, and the session goes last.
    void cleanup()
    {
        endPageTest(*ui);
        s.reset();
    }
    // The harness made in initTestCase() serves all the tests, so it is released here and not in
    // cleanup().
    void cleanupTestCase() { ui.reset(); }

    // Supplies the `size` column that the test fetches, one row for each window size; the other
    // _data functions of this class do the same.
    void theSectionsAndCards_data() { addPhoneAndDesktopRows(); }
    void theSectionsAndCards()
    {
        QFETCH(QSize, size);
        seedThree();
        QVERIFY(openList(size, 3));
        QCOMPARE(ui->text(QStringLiteral("listInvoicePageM_appBar_title")), QStringLiteral("Hóa đơn điện tử"));
        // Each date once (the pinned header repeats the top one), in order, with its count.
        QList<QQuickItem *> dates;
        PageHarness::collect(ui->page(), QStringLiteral("invoiceSectionHeader_date"), dates);
        QStringList shown;
        for (QQuickItem *d : dates) {
            // The count is a separate item under the same parent as the date, so the two are
            // joined into one text, such as "Ngày 07/05/2024 (2)". Comparing them together proves
            // that a count stands beside its own date.
            const QString text = PageHarness::textOf(d) + QLatin1Char(' ')
                + PageHarness::textOf(
                    PageHarness::inside(d->parentItem(), QStringLiteral("invoiceSectionHeader_count")));
            // Header items that exist but are hidden must not count as shown.
            if (!d->isVisible())
                continue;
            if (!shown.contains(text))
                shown << text;
        }
        // Two invoices were seeded for the session's today, 07/05/2024, and one for yesterday. The
        // later date comes first although yesterday's invoice was seeded first.
        QCOMPARE(shown, (QStringList{"Ngày 07/05/2024 (2)", "Ngày 06/05/2024 (1)"}));

        // The first row is the numbered one being checked: both badges; the second failed.
        QQuickItem *first = ui->item(QStringLiteral("invoiceRow_0"));
        QVERIFY(first);
        QCOMPARE(PageHarness::textOf(PageHarness::inside(first, QStringLiteral("invoiceCard_name"))),
            QStringLiteral("Lê Văn Cường"));
        QCOMPARE(PageHarness::textOf(PageHarness::inside(first, QStringLiteral("invoiceCard_status_text"))),
            QStringLiteral("Đã phát hành"));
        QCOMPARE(PageHarness::textOf(PageHarness::inside(first, QStringLiteral("invoiceCard_check_text"))),
            QStringLiteral("Đang kiểm tra"));
        QCOMPARE(PageHarness::textOf(PageHarness::inside(first, QStringLiteral("invoiceCard_total"))),
            QStringLiteral("1,250,000"));
        QCOMPARE(PageHarness::textOf(PageHarness::inside(first, QStringLiteral("invoiceCard_pattern"))),
            backend::InvoiceEndpoints::demoPattern);
        QQuickItem *second = ui->item(QStringLiteral("invoiceRow_1"));
        // Bình was seeded with a publish error and with no status or check: the card shows the
        // error, the "not published" badge and no check badge.
        QVERIFY(PageHarness::inside(second, QStringLiteral("invoiceCard_error")));
        QCOMPARE(PageHarness::textOf(PageHarness::inside(second, QStringLiteral("invoiceCard_status_text"))),
            QStringLiteral("Chưa phát hành"));
        QVERIFY(!PageHarness::inside(second, QStringLiteral("invoiceCard_check")));
        QVERIFY(!ui->isShown(QStringLiteral("listInvoicePageM_selectionBar")));
        // Both sizes share the page's other items, so the tabs tell the layouts apart: on a
        // desktop the strip must be hidden while the filter buttons are shown.
        if (size == kDesktop) {
            QVERIFY(!ui->isShown(QStringLiteral("listInvoicePageM_tabs")));
            QVERIFY(ui->isShown(QStringLiteral("listInvoicePageW_tabs")));
            QCOMPARE(
                ui->text(QStringLiteral("listInvoicePageW_hint")), QStringLiteral("Bấm vào hóa đơn để xem chi tiết"));
        } else {
            QVERIFY(ui->isShown(QStringLiteral("listInvoicePageM_tabs")));
            QCOMPARE(ui->text(QStringLiteral("invoiceTab_0")), QStringLiteral("Tất cả"));
        }
        // Checked last, so that a warning raised by any earlier step of the test fails it.
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aTabTapReloads_data() { addPhoneAndDesktopRows(); }
    void aTabTapReloads()
    {
        QFETCH(QSize, size);
        seedThree();
        QVERIFY(openList(size, 3));
        // Drops the requests made while opening the list, so that last() below can only return one
        // caused by the tap.
        server.clearRequests();
        const QString tab
            = size == kDesktop ? QStringLiteral("invoiceTabFilter_2") : QStringLiteral("invoiceTab_2_tap");
        QVERIFY(ui->click(tab));
        // The tab's index is not the status it asks for: tab 2 stands for -1 and tab 1 for 0.
        QTRY_COMPARE(list()->tabStatus(), -1);
        // The controller's status can change before the request has been answered; waiting here
        // makes sure that the request is recorded and last() has something to return.
        s->waitIdle();
        QCOMPARE(server.requestsTo(InvoiceSession::kList).last().queryValue("taxCheckStatus"), QStringLiteral("-1"));
        QTRY_COMPARE(list()->invoicesModel()->count(), 1);
        QVERIFY(ui->drawn());
        QCOMPARE(PageHarness::textOf(
                     PageHarness::inside(ui->item(QStringLiteral("invoiceRow_0")), QStringLiteral("invoiceCard_name"))),
            QStringLiteral("Lê Văn Cường"));
        // A tab with nothing in it shows the empty text.
        QVERIFY(
            ui->click(size == kDesktop ? QStringLiteral("invoiceTabFilter_1") : QStringLiteral("invoiceTab_1_tap")));
        // Status 0 matches none of the three: Cường has -1, and the other two have no check status
        // at all, which is not the same as 0.
        QTRY_COMPARE(list()->tabStatus(), 0);
        s->waitIdle();
        QTRY_VERIFY(ui->isShown(QStringLiteral("listInvoicePageM_list_empty")));
        QCOMPARE(ui->text(QStringLiteral("listInvoicePageM_list_empty")), QStringLiteral("Bạn chưa có hóa đơn!"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void selectAndPublish_data() { addPhoneAndDesktopRows(); }
    void selectAndPublish()
    {
        QFETCH(QSize, size);
        seedThree();
        QVERIFY(openList(size, 3));
        // A long press on the unnumbered invoice of today starts selection mode.
        QVERIFY(longPress(
            PageHarness::inside(ui->item(QStringLiteral("invoiceRow_1")), QStringLiteral("invoiceCard_tap"))));
        // The press does two things at once: it turns selection mode on and selects the pressed
        // row, hence a count of 1 straight away.
        QTRY_VERIFY(list()->selectionMode());
        QCOMPARE(list()->selectedCount(), 1);
        QTRY_VERIFY(ui->isShown(QStringLiteral("listInvoicePageM_selectionBar")));
        QCOMPARE(ui->text(QStringLiteral("invoiceSelectionBar_selectAll")), QStringLiteral("Chọn tất cả (1)"));
        // The numbered invoice has no checkbox to tick.
        QVERIFY(ui->drawn());
        QVERIFY(ui->click(
            PageHarness::inside(ui->item(QStringLiteral("invoiceRow_0")), QStringLiteral("invoiceRow_checkbox"))));
        // Nothing is expected to happen, so a QTRY macro would pass at once without proving
        // anything. The short wait gives a wrong selection time to show up before the count is
        // compared.
        QTest::qWait(50);
        QCOMPARE(list()->selectedCount(), 1);
        // Yesterday's by its checkbox.
        QVERIFY(ui->click(
            PageHarness::inside(ui->item(QStringLiteral("invoiceRow_2")), QStringLiteral("invoiceRow_checkboxTap"))));
        QTRY_COMPARE(list()->selectedCount(), 2);
        QTRY_COMPARE(ui->text(QStringLiteral("invoiceSelectionBar_selectAll")), QStringLiteral("Chọn tất cả (2)"));

        // The count of publish requests below must start from zero.
        server.clearRequests();
        QVERIFY(ui->tap(QStringLiteral("invoiceSelectionBar_publish")));
        // Publishing asks twice. The first dialog is a general question; the second names how many
        // invoices are selected, here 2. Both have to be confirmed before anything is sent.
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        QCOMPARE(UiBus::instance().topDialog()->message, QStringLiteral("invoice_confirmPublishInvoice"));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_COMPARE(UiBus::instance().openDialogCount(), 1);
        QCOMPARE(UiBus::instance().topDialog()->message,
            QStringLiteral("Bạn có chắc chắn muốn phát hành 2 hóa đơn đã chọn không?"));
        QVERIFY(pressDialogButton(QStringLiteral("confirm")));
        QTRY_VERIFY(!list()->selectionMode());
        s->waitIdle();
        // The whole selection goes out in one request whose body is an array of 2, not in one
        // request per invoice.
        QCOMPARE(server.requestsTo(InvoiceSession::kPublish).size(), 1);
        QCOMPARE(server.requestsTo(InvoiceSession::kPublish).first().json().toArray().size(), 2);
        QTRY_VERIFY(!ui->isShown(QStringLiteral("listInvoicePageM_selectionBar")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theFilterSheet_data() { addPhoneAndDesktopRows(); }
    void theFilterSheet()
    {
        QFETCH(QSize, size);
        seedThree();
        QVERIFY(openList(size, 3));
        QVERIFY(ui->tap(QStringLiteral("listInvoicePageM_filter")));
        // The controller holds a filter object while the sheet is open; it is null again once the
        // filter has been applied, which is how the test later knows that the sheet is done.
        QTRY_VERIFY(list()->openFilter() != nullptr);
        QTRY_VERIFY(ui->isShown(QStringLiteral("invoiceFilterPage")));
        // The clear button depends on a filter being set: hidden here, it appears below as soon as
        // a period is chosen, even before it is applied.
        QVERIFY(!ui->isShown(QStringLiteral("invoiceFilterPage_clear")));
        // "Tùy chọn", then "Tháng 4" of the month chips: a month without invoices.
        QVERIFY(ui->tap(QStringLiteral("invoiceFilterPage_optional")));
        // The period picker opens on top of the filter sheet, so two sheets are open and
        // closeTopSheet() closes only the picker.
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 2);
        // Closes the picker with a result directly, without tapping a chip. The index counts from
        // zero, so 3 is April; the year 2024 comes from the session's clock, which gives
        // 01/04/2024 to 30/04/2024.
        UiBus::instance().closeTopSheet(QVariantMap{{"group", "month"}, {"index", 3}});
        QTRY_COMPARE(ui->text(QStringLiteral("invoiceFilterPage_from_value")), QStringLiteral("01/04/2024"));
        QCOMPARE(ui->text(QStringLiteral("invoiceFilterPage_to_value")), QStringLiteral("30/04/2024"));
        QTRY_VERIFY(ui->isShown(QStringLiteral("invoiceFilterPage_clear")));
        server.clearRequests();
        QVERIFY(ui->tap(QStringLiteral("backConfirmButton_apply")));
        QTRY_VERIFY(list()->openFilter() == nullptr);
        s->waitIdle();
        const auto r = server.requestsTo(InvoiceSession::kList).last();
        // The sheet shows day/month/year, but the request carries the same dates as
        // year-month-day: 01/04/2024 is sent as 2024-04-01.
        QCOMPARE(r.queryValue("fromDate"), QStringLiteral("2024-04-01"));
        QCOMPARE(r.queryValue("toDate"), QStringLiteral("2024-04-30"));
        QTRY_COMPARE(list()->invoicesModel()->count(), 0);
        QVERIFY(list()->dateFilterActive());
        QTRY_VERIFY(ui->isShown(QStringLiteral("listInvoicePageM_list_empty")));
        // With a date filter active, an empty list says that the search found nothing, not that
        // the owner has no invoices yet, as it does on an empty tab.
        QCOMPARE(ui->text(QStringLiteral("listInvoicePageM_list_empty")), QStringLiteral("Không có kết quả tìm kiếm"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestInvoicePages)
#include "tst_invoicepages.moc"
