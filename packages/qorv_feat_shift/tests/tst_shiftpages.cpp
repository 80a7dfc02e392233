// The shift screens as a fuel cashier and the owner use them, over the stand-in back-end, at
// phone and desktop sizes: the shift rows with their headers, states and figures, the banner that
// opens a shift, a row and the detail that close one, the desktop's list and detail side by side,
// the empty list, and who may open shifts with its switch. No QML warning is allowed.
#include "routepageshift.h"

#include "platform/router/routeentry.h"

#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"
#include "script.h"
#include "shifttesthelpers.h"

// Runs the shift pages end to end in Qt Test: a test logs in, pushes a route, opens the page of
// the router's top entry in the harness, then works items by name and checks the texts shown and
// the requests the back-end recorded. The back-end and the harness outlive the single test, while
// the session and the routes are set up anew each time. Page work is asynchronous, so tests poll
// or wait for idle before reading a result that depends on an answer. The imports pull in the QML
// modules' static plugins.
Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ShiftPlugin)

using namespace qorv;
using namespace qorv::shift;
using namespace qorv::test;
using S = ShiftSession;

class TestShiftPages : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Declared after the back-end and before the harness: members are destroyed in reverse order,
    // so the back-end goes last.
    std::unique_ptr<ShiftSession> s;
    std::unique_ptr<PageHarness> ui;

    // Finds the live controller on each call. It is null until the route has been pushed, so tests
    // use it only after openList() succeeded.
    static ShiftManagementCtrl *list() { return Registry::instance().find<ShiftManagementCtrl>(); }
    static ShiftDetailCtrl *detail() { return Registry::instance().find<ShiftDetailCtrl>(); }

    /// Shows the page of the route on top of the router at `size`.
    bool showTop(QSize size)
    {
        RouteEntry *entry = Router::instance().top();
        if (!entry)
            return false;
        // The page gets the controller and the entry from the same route entry. The explicit
        // QObject * makes the variant hold the base type, not RouteEntry *.
        return ui->open(entry->page().toString(),
                   {{QStringLiteral("controller"), QVariant::fromValue(entry->controller())},
                       {QStringLiteral("routeEntry"), QVariant::fromValue<QObject *>(entry)}},
                   size)
            != nullptr;
    }
    /// Opens "/shiftManagement" as the home tile does, at `size`, and waits for the shifts.
    bool openList(QSize size, const QString &user = QStringLiteral("thungan.baichay"), bool canOpen = false)
    {
        // Login comes before the push, so the controller starts with this user and permission.
        s->login(user, size, canOpen);
        Router::instance().push(ShiftManagementCtrl::kRoute);
        // Checked without waiting: the controller has to be registered by the time push() returns.
        if (!list() || !showTop(size)) {
            qWarning() << "the shift list did not open:" << ui->warnings;
            return false;
        }
        // Needs at least one row within 5 seconds, so an empty list makes openList() fail;
        // theEmptyList() pushes the route itself for that reason.
        const bool loaded = QTest::qWaitFor([] { return list()->shiftsModel()->count() > 0; }, 5000);
        s->waitIdle();
        return loaded && ui->drawn();
    }

private Q_SLOTS:
    // Creates the harness that init() dereferences. Qt Test runs no test when this one fails.
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        // Qt Test calls init() and cleanup() around each data row too, so the phone and the
        // desktop run both start from a new session.
        s = std::make_unique<ShiftSession>(server);
        Router::instance().addRoutes(RoutePageShift::route());
        beginPageTest(*ui);
    }
    void cleanup()
    {
        // The page test ends while the session still exists; the session is dropped only
        // afterwards.
        endPageTest(*ui);
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // Supplies the `size` column that the test fetches; the test body runs once per row.
    void theShiftRows_data() { addPhoneAndDesktopRows(); }
    void theShiftRows()
    {
        QFETCH(QSize, size);
        QVERIFY(openList(size));
        QCOMPARE(ui->text(QStringLiteral("shiftManagement_appBar_title")), QStringLiteral("Quản lý ca"));
        // openList() leaves canOpen false here, so the banner must stay away;
        // theBannerOpensAShift() covers the other case.
        QVERIFY(!ui->isShown(QStringLiteral("shiftManagement_openBanner")));
        // The fixed text holds only while 7 May 2024 counts as today. The header's day is not the
        // day the shift began, which the next text gives as 06/05.
        QCOMPARE(ui->text(QStringLiteral("shiftRow_0_headerText")), QStringLiteral("Ngày: 07/05/2024 - Hôm nay"));
        QCOMPARE(ui->text(QStringLiteral("shiftRow_0_working")), QStringLiteral("06:00 06/05 - ---"));
        QCOMPARE(ui->text(QStringLiteral("shiftRow_0_status_text")), QStringLiteral("Đang diễn ra"));
        QCOMPARE(ui->text(QStringLiteral("shiftRow_0_summary_person_value")), QStringLiteral("Phạm Quốc Bảo"));
        QCOMPARE(ui->text(QStringLiteral("shiftRow_0_summary_expected_value")), QStringLiteral("21,350,000"));
        // A running shift has no closing money yet, just as its end time reads "---".
        QVERIFY(!ui->isShown(QStringLiteral("shiftRow_0_summary_closing")));
        QVERIFY(ui->isShown(QStringLiteral("shiftRow_0_close")));
        QCOMPARE(ui->text(QStringLiteral("shiftRow_1_status_text")), QStringLiteral("Kết thúc"));
        QCOMPARE(ui->text(QStringLiteral("shiftRow_1_summary_variance_value")), QStringLiteral("-50,000"));
        QVERIFY(!ui->isShown(QStringLiteral("shiftRow_1_close")));
        // the wide layout's pane waits for a tap
        QCOMPARE(ui->isShown(QStringLiteral("shiftDetail_hint")), size == kDesktop);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theBannerOpensAShift()
    {
        QVERIFY(openList(kPhone, QStringLiteral("minhkhoa"), true));
        QVERIFY(ui->isShown(QStringLiteral("shiftManagement_openBanner")));
        // The back-end also recorded the requests of loading the list; clearing them lets the
        // counts below cover the tap alone.
        server.clearRequests();
        QVERIFY(ui->tap(QStringLiteral("shiftManagement_openBanner")));
        QTRY_VERIFY(S::moneySheet());
        QVERIFY(S::answerMoneySheet(QStringLiteral("1500000"), QString()));
        QTRY_COMPARE(server.requestsTo(S::kOpen).size(), 1);
        QTRY_VERIFY(!ui->isShown(QStringLiteral("shiftManagement_openBanner")));
        // Polled apart from the banner, since the list may refresh at another moment.
        QTRY_COMPARE(list()->shiftsModel()->count(), 3);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theChipsChooseThePeriod()
    {
        QVERIFY(openList(kPhone));
        server.clearRequests();
        QVERIFY(ui->tap(QStringLiteral("shiftFilter_chip_1")));
        // Also guards the next line: a failed compare leaves the test, so first() is never called
        // on an empty list.
        QTRY_COMPARE(server.requestsTo(S::kList).size(), 1);
        // With 07/05/2024 as today, the second chip's period starts one day earlier.
        QCOMPARE(server.requestsTo(S::kList).first().queryValue("fromDate"), QStringLiteral("2024-05-06"));
        QTRY_COMPARE(list()->shiftsModel()->count(), 1);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void aRowClosesItsShift_data() { addPhoneAndDesktopRows(); }
    void aRowClosesItsShift()
    {
        QFETCH(QSize, size);
        QVERIFY(openList(size));
        server.clearRequests();
        QVERIFY(ui->tap(QStringLiteral("shiftRow_0_close")));
        QTRY_VERIFY(S::moneySheet());
        // One sheet serves both opening and closing, so the test makes sure it came up for
        // closing.
        QVERIFY(!S::moneySheet()->isOpenAction());
        // The amount equals the row's expected 21,350,000, which gives the variance of 0 checked
        // below.
        QVERIFY(S::answerMoneySheet(QStringLiteral("21350000"), QString()));
        QTRY_COMPARE(server.requestsTo(S::kClose).size(), 1);
        QTRY_VERIFY(!ui->isShown(QStringLiteral("shiftRow_0_close")));
        QTRY_COMPARE(ui->text(QStringLiteral("shiftRow_0_status_text")), QStringLiteral("Kết thúc"));
        // Only the wide layout has the pane. No card was tapped in this test, so closing from the
        // row must itself bring the shift into the pane.
        if (size == kDesktop) {
            // the pane shows the shift just closed
            QTRY_COMPARE(ui->text(QStringLiteral("shiftDetail_closing_value")), QStringLiteral("21,350,000"));
            QCOMPARE(ui->text(QStringLiteral("shiftDetail_variance_value")), QStringLiteral("0"));
        }
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theDesktopShowsTheTappedShiftBeside()
    {
        QVERIFY(openList(kDesktop));
        QVERIFY(ui->click(QStringLiteral("shiftRow_0_card")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("shiftDetail_content")));
        QCOMPARE(ui->text(QStringLiteral("shiftDetail_person_value")), QStringLiteral("Phạm Quốc Bảo"));
        // Differs from the expected 21,350,000 of the same shift, so a pane that shows the wrong
        // figure fails here.
        QCOMPARE(ui->text(QStringLiteral("shiftDetail_receipt_value")), QStringLiteral("19,350,000"));
        QCOMPARE(ui->text(QStringLiteral("shiftDetail_note")), QStringLiteral("Ca sáng"));
        // the detail closes it too
        server.clearRequests();
        QVERIFY(ui->tap(QStringLiteral("shiftDetail_close")));
        QTRY_VERIFY(S::moneySheet());
        QVERIFY(S::answerMoneySheet(QStringLiteral("21000000"), QStringLiteral("Thiếu")));
        QTRY_COMPARE(server.requestsTo(S::kClose).size(), 1);
        // Counted less expected: 21,000,000 - 21,350,000 = -350,000.
        QTRY_COMPARE(ui->text(QStringLiteral("shiftDetail_variance_value")), QStringLiteral("-350,000"));
        QVERIFY(!ui->isShown(QStringLiteral("shiftDetail_close")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void thePhonesDetailPage()
    {
        s->login();
        // Opens the detail without the list, so the page has to load the shift from its id alone.
        // The cast passes a 64-bit id instead of a plain int.
        Router::instance().push(ShiftManagementCtrl::kDetailRoute, qint64(1));
        QVERIFY(showTop(kPhone));
        QTRY_VERIFY(ui->isShown(QStringLiteral("shiftDetail_content")));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("shiftDetail_appBar_title")), QStringLiteral("Chi tiết ca"));
        QCOMPARE(ui->text(QStringLiteral("shiftDetail_working_value")), QStringLiteral("06:00 05/05 - 14:05 05/05"));
        QCOMPARE(ui->text(QStringLiteral("shiftDetail_status_text")), QStringLiteral("Kết thúc"));
        // With the expected 18,500,000 below, this shift is 50,000 short.
        QCOMPARE(ui->text(QStringLiteral("shiftDetail_closing_value")), QStringLiteral("18,450,000"));
        QCOMPARE(ui->text(QStringLiteral("shiftDetail_expected_value")), QStringLiteral("18,500,000"));
        QVERIFY(!ui->isShown(QStringLiteral("shiftDetail_close")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void theEmptyList()
    {
        // Scripted before the push, because opening the route starts the load; always() keeps the
        // answer for repeated reads.
        server.addScript(backend::Script::on("GET", S::kList)
                             .json(J("{'status':true,'message':[],'data':{'details':[]}}"))
                             .always());
        s->login();
        Router::instance().push(ShiftManagementCtrl::kRoute);
        QVERIFY(showTop(kPhone));
        s->waitIdle();
        QTRY_COMPARE(ui->text(QStringLiteral("shiftManagement_empty")), QStringLiteral("Chưa có ca làm việc nào"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void whoMayOpenShifts_data() { addPhoneAndDesktopRows(); }
    void whoMayOpenShifts()
    {
        QFETCH(QSize, size);
        s->login(QStringLiteral("minhkhoa"), size);
        Router::instance().push(EmployeePermissionCtrl::kRoute);
        QVERIFY(showTop(size));
        // The row must exist before its switch is looked up, as the result of item() is
        // dereferenced unchecked.
        QTRY_VERIFY(ui->isShown(QStringLiteral("employeeRow_0")));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("employeePermission_appBar_title")), QStringLiteral("Quyền mở ca"));
        QCOMPARE(ui->text(QStringLiteral("employeeRow_0_name")), QStringLiteral("Phạm Quốc Bảo"));
        QCOMPARE(ui->item(QStringLiteral("employeeRow_0_switch"))->property("checked").toBool(), true);
        // refused: the switch springs back
        server.addScript(backend::Script::on("POST", S::kPermission)
                             .json(J("{'status':false,'reason':'Không thể cập nhật quyền','message':[],'data':null}")));
        QVERIFY(ui->click(QStringLiteral("employeeRow_0_switch")));
        QTRY_COMPARE(server.requestsTo(S::kPermission).size(), 1);
        // The request is counted once it is sent, so the refusal may still be on its way; reading
        // the switch now could see a value not yet reverted.
        s->waitIdle();
        QCOMPARE(ui->item(QStringLiteral("employeeRow_0_switch"))->property("checked").toBool(), true);
        // taken: the switch shows the new value
        QVERIFY(ui->click(QStringLiteral("employeeRow_0_switch")));
        // Two, because the refused request is still counted. The script, added without always(),
        // no longer answers this one.
        QTRY_COMPARE(server.requestsTo(S::kPermission).size(), 2);
        QTRY_COMPARE(ui->item(QStringLiteral("employeeRow_0_switch"))->property("checked").toBool(), false);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

// Supplies main() with the application object. The .moc include below is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestShiftPages)
#include "tst_shiftpages.moc"
