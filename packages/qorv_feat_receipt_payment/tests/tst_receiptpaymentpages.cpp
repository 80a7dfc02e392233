// The cash book as a cashier uses it, over the stand-in, at phone and desktop sizes: the summary
// card (period, balance, the two totals), the tabs, the days closed until tapped with their totals
// and counts, an entry's card, a tab and a search through the page, the two buttons (the form's
// page on a phone), and the desktop's form beside the list. No QML warning is allowed.
#include "routepagereceiptpayment.h"

#include "platform/router/routeentry.h"

#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"
#include "receiptpaymentlisttesthelpers.h"

// Pulls the statically linked QML modules into the test program. Without these references the
// linker may leave them out, and the pages' imports would fail to resolve.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ReceiptPaymentPlugin)

using namespace qorv;
using namespace qorv::test;
using namespace qorv::receiptpayment;

class TestReceiptPaymentPages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Built on the server declared above it, so it has to go first; cleanup() drops it after each
    // test.
    std::unique_ptr<CashBookSession> s;
    // Filled by startPageCase() and kept between tests, then released in cleanupTestCase().
    std::unique_ptr<PageHarness> ui;

    // The controller comes from the registry and is null until the pushed route has set it up;
    // openList() checks for that.
    static ReceiptPaymentCtrl *list() { return Registry::instance().find<ReceiptPaymentCtrl>(); }

    // Opens the page of the top route the way the application would, with its controller and route
    // entry as initial properties. False means that the router's stack is empty or the page could
    // not be created.
    bool showTop(QSize size)
    {
        RouteEntry *entry = Router::instance().top();
        if (!entry)
            return false;
        // The entry is passed as a plain QObject pointer, the type that fromValue is told to
        // store.
        return ui->open(entry->page().toString(),
                   {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                       {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
                   size)
            != nullptr;
    }
    // Login comes first, since the page is opened for the logged-in session. Call seed() before
    // this, so that the first load already finds the entries.
    bool openList(QSize size)
    {
        s->login(size);
        Router::instance().push(RoutePageReceiptPayment::receiptPaymentRoute);
        // The controller is checked before the page is built; the collected QML warnings are
        // printed because a bare false would not tell why it failed.
        if (!list() || !showTop(size)) {
            qWarning() << "the cash book did not open:" << ui->warnings;
            return false;
        }
        // The list request has to be answered before the texts are read; after that the harness
        // confirms that the page was drawn.
        s->waitIdle();
        return ui->drawn();
    }
    // Receipts are 1,000,000 + 500,000 + 200,000 = 1,700,000 and payments 2,000,000, which leaves
    // a balance of -300,000. 7 May alone has receipts of 1,500,000.
    void seed()
    {
        s->addEntry(
            1, 0, "2024-05-07 08:15:00", 1000000, QStringLiteral("Lãi tiền gửi"), QStringLiteral("Lãi tháng 4"));
        s->addEntry(2, 0, "2024-05-07 10:30:00", 500000, QStringLiteral("Thu khác"), QStringLiteral("Bán bã cà phê"));
        s->addEntry(
            3, 1, "2024-05-07 09:00:00", 2000000, QStringLiteral("Tiền điện"), QStringLiteral("Tiền điện tháng 4"));
        // No business type and no note, on another day and with receipts alone, so that day has no
        // payments total to show.
        s->addEntry(4, 0, "2024-05-05 17:00:00", 200000);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        // A new session for each test, so that entries, login and queries do not carry over; the
        // route is added before any test pushes it.
        s = std::make_unique<CashBookSession>(server);
        Router::instance().addRoutes(RoutePageReceiptPayment::route());
        beginPageTest(*ui);
    }
    void cleanup()
    {
        // The page is closed while its session still exists; the session goes afterwards.
        endPageTest(*ui);
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    void theCardTabsAndDays_data() { addPhoneAndDesktopRows(); }
    void theCardTabsAndDays()
    {
        QFETCH(QSize, size);
        seed();
        QVERIFY(openList(size));
        QCOMPARE(ui->text("receiptPaymentPage_appBar_title"), QStringLiteral("Thu chi"));
        QCOMPARE(ui->text("receiptPaymentPage_period"), QStringLiteral("Tháng này"));
        // The card counts the whole period, 5 May included, while the day header below counts 7
        // May alone.
        QCOMPARE(ui->text("receiptPaymentPage_balance"), QStringLiteral("-300,000₫"));
        QCOMPARE(ui->text("receiptPaymentPage_totalReceive"), QStringLiteral("1,700,000₫"));
        QCOMPARE(ui->text("receiptPaymentPage_totalPayment"), QStringLiteral("2,000,000₫"));
        QCOMPARE(ui->text("receiptPaymentPage_tab_0_name"), QStringLiteral("Tất cả"));
        QCOMPARE(ui->text("receiptPaymentPage_tab_1_name"), QStringLiteral("Khoản thu"));
        QCOMPARE(ui->text("receiptPaymentPage_tab_2_name"), QStringLiteral("Khoản chi"));
        // The days, closed.
        QTRY_VERIFY(ui->isShown("receiptPaymentDay_0"));
        QCOMPARE(ui->text("receiptPaymentDay_0_label"), QStringLiteral("Hôm nay"));
        QCOMPARE(ui->text("receiptPaymentDay_0_receipt"), QStringLiteral("1,500,000 ₫"));
        QCOMPARE(ui->text("receiptPaymentDay_0_payment"), QStringLiteral("2,000,000 ₫"));
        QCOMPARE(ui->text("receiptPaymentDay_0_count"), QStringLiteral("(3)"));
        QCOMPARE(ui->text("receiptPaymentDay_1_label"), QStringLiteral("2 ngày trước"));
        // A day of receipts only: its payments total is not shown.
        QCOMPARE(ui->item("receiptPaymentDay_1_payment")->opacity(), 0.0);
        // A closed day's entry may have no item at all or a hidden one, and both are accepted. The
        // null check comes first so that isShown() is not asked about a missing item.
        QVERIFY(!ui->item("receiptPaymentEntry_1") || !ui->isShown("receiptPaymentEntry_1"));
        // Today opened: its entries, newest first.
        QVERIFY(ui->click("receiptPaymentDay_0_tap"));
        // The number in an object name is the row in the list: 0 is the header of 7 May, 1 the
        // receipt of 10:30, 2 the payment of 09:00.
        QTRY_VERIFY(ui->item("receiptPaymentEntry_1") && ui->isShown("receiptPaymentEntry_1"));
        QCOMPARE(ui->text("receiptPaymentEntry_1_type"), QStringLiteral("Thu khác"));
        QCOMPARE(ui->text("receiptPaymentEntry_1_amount"), QStringLiteral("Tổng thu: 500,000 ₫"));
        QCOMPARE(ui->text("receiptPaymentEntry_1_time"), QStringLiteral("07/05/2024 10:30"));
        QCOMPARE(ui->text("receiptPaymentEntry_1_note"), QStringLiteral("Bán bã cà phê"));
        QCOMPARE(ui->text("receiptPaymentEntry_2_amount"), QStringLiteral("Tổng chi: 2,000,000 ₫"));
        // The payments tab.
        QVERIFY(ui->click("receiptPaymentPage_tab_2_tap"));
        QTRY_COMPARE(ui->text("receiptPaymentPage_totalReceive"), QStringLiteral("0₫"));
        // Two rows are the header of 7 May and its one payment. The day is still open after the
        // change of tab, and 5 May is gone because it has receipts alone.
        QTRY_COMPARE(list()->rowsModel()->count(), 2);
        QTRY_COMPARE(ui->text("receiptPaymentEntry_1_type"), QStringLiteral("Tiền điện"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aSearchShowsEveryEntry()
    {
        seed();
        QVERIFY(openList(kPhone));
        QVERIFY(ui->type("receiptPaymentPage_search", QStringLiteral("Thu khác")));
        // The search waits a second after the last key.
        StoreTestSession::clock.advance(1100);
        // Checks that the typed text reached the back-end as the keyword; moving the fake clock by
        // 1100 ms passes the delay without a real wait.
        QTRY_COMPARE(s->lastQueried("keyword"), QStringLiteral("Thu khác"));
        s->waitIdle();
        // No day was tapped here: the search by itself brings the entries into view.
        QTRY_VERIFY(ui->item("receiptPaymentEntry_1") && ui->isShown("receiptPaymentEntry_1"));
        QCOMPARE(ui->text("receiptPaymentEntry_1_type"), QStringLiteral("Thu khác"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void anEmptyPeriodShowsTheCardOverAnEmptyList_data() { addPhoneAndDesktopRows(); }
    void anEmptyPeriodShowsTheCardOverAnEmptyList()
    {
        QFETCH(QSize, size);
        // Nothing is seeded, so the answer holds no entries; the search field and the tabs have to
        // be there all the same.
        QVERIFY(openList(size));
        QCOMPARE(ui->text("receiptPaymentPage_balance"), QStringLiteral("0₫"));
        QVERIFY(ui->isShown("receiptPaymentPage_search"));
        QVERIFY(ui->isShown("receiptPaymentPage_tab_0"));
        // No header item exists at all, which is stricter than a hidden one.
        QVERIFY(!ui->item("receiptPaymentDay_0"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void onAPhoneTheButtonsOpenTheForm()
    {
        QVERIFY(openList(kPhone));
        QVERIFY(ui->tap("receiptPaymentPage_createReceive"));
        QTRY_COMPARE(Router::instance().currentRoute(), RoutePageReceiptPayment::createReceiptPaymentRoute);
        // Reads the route's arguments back the way a receiver would; type 0 says that the form is
        // for a receipt.
        const auto request = ReceiptPaymentByIdRequest::fromVariant(Router::instance().top()->arguments());
        QVERIFY(request);
        QCOMPARE(request->type, 0);
        // Leaving the form and letting its requests finish brings warnings raised on the way out
        // into the check below.
        Router::instance().back();
        s->waitIdle();
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void onADesktopTheFormIsBesideTheList()
    {
        seed();
        QVERIFY(openList(kDesktop));
        // Both halves have to be visible at once. The width check below takes one pixel off the
        // window before it is split three to two.
        QVERIFY(ui->isShown("receiptPaymentWindowsPage_form"));
        QVERIFY(ui->isShown("receiptPaymentPageM"));
        // Three fifths of the width for the list.
        QCOMPARE(qRound(ui->item("receiptPaymentPageM")->width()), qRound((kDesktop.width() - 1) * 3.0 / 5));
        // Before any entry is handed over, the form shows its hint.
        QTRY_VERIFY(ui->isShown("receiptPaymentForm_emptyText"));
        QCOMPARE(ui->text("receiptPaymentForm_emptyText"), QStringLiteral("Nhấn vào phiếu thu/chi để xem chi tiết"));
        // A tapped entry opens in the form beside the list; no page of its own.
        QVERIFY(ui->click("receiptPaymentDay_0_tap"));
        // Row 2 is the payment of 09:00, hence the title for a payment's details further down.
        QTRY_VERIFY(ui->item("receiptPaymentEntry_2") && ui->isShown("receiptPaymentEntry_2"));
        QVERIFY(ui->click("receiptPaymentEntry_2_tap"));
        QTRY_COMPARE(ui->text("receiptPaymentForm_appBar_title"), QStringLiteral("Chi tiết khoản chi"));
        QTRY_COMPARE(ui->text("receiptPaymentForm_typeName"), QStringLiteral("Tiền điện"));
        QVERIFY(!ui->isShown("receiptPaymentForm_emptyText"));
        // The route is compared as well as the form, because a pushed page could show the same
        // texts.
        QVERIFY(Router::instance().currentRoute() != RoutePageReceiptPayment::createReceiptPaymentRoute);
        // "Khoản thu": a new receipt in the form.
        QVERIFY(ui->tap("receiptPaymentPage_createReceive"));
        QTRY_COMPARE(ui->text("receiptPaymentForm_appBar_title"), QStringLiteral("Khoản thu"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestReceiptPaymentPages)
#include "tst_receiptpaymentpages.moc"
