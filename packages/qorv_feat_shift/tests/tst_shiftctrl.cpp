// The shift screens' controllers against the in-process stand-in: the list in the back-end's
// order with its date headers and page sizes, the period chips and the filter sheet's answer,
// answers of a superseded period dropped, opening from the banner and closing from a row (once
// at a time, the banner following the back-end), the detail on a phone and in the tablet pane,
// who may open shifts (the switch flips only on success), and offline: nothing sent, nothing said.
#include "shifttesthelpers.h"

#include "platform/router/routeentry.h"
#include "script.h"
#include "shiftendpoints.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace qorv;
using namespace qorv::shift;
using namespace qorv::test;
using backend::Script;

namespace {
using S = ShiftSession;

// Keeps the texts in the order snackBars() gives them. The tests compare the whole list, so one
// unexpected extra message fails them as surely as a missing one.
QStringList snackTexts()
{
    QStringList out;
    for (const auto &[text, success] : snackBars())
        out << text;
    return out;
}
// With no snack bar shown the answer is an invalid QVariant, which equals neither QVariant(true)
// nor QVariant(false). A missing message therefore can't pass for a refusal.
QVariant lastSnackSuccess()
{
    const auto bars = snackBars();
    return bars.isEmpty() ? QVariant() : bars.last().second;
}
} // namespace

class TestShiftCtrl : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Held by pointer because it can only be built once initTestCase() has started the server, and
    // has to be destroyed between tests so that no controller outlives its own.
    std::unique_ptr<ShiftSession> s;

private Q_SLOTS:
    void initTestCase() { QVERIFY(ShiftSession::startCase(server)); }
    void init() { s = std::make_unique<ShiftSession>(server); }
    void cleanup()
    {
        // AppConfig is a process-wide singleton and QtTest runs cleanup() after a failed test too,
        // so a test that stops while offline doesn't leave the next one offline.
        AppConfig::instance().setIsOffline(false);
        // The session's destructor closes the controllers and waits for their cancelled requests
        // before it drops the store's time source. Those requests thus end while the session still
        // exists.
        s.reset();
    }

    // ---- the list ----

    void theListInTheBackEndsOrderWithItsHeaders_data()
    {
        QTest::addColumn<QSize>("layout");
        QTest::addColumn<QString>("size");
        QTest::newRow("phone: 10 a page") << S::kPhone << QStringLiteral("10");
        QTest::newRow("tablet: 20 a page") << S::kTablet << QStringLiteral("20");
    }

    // Runs once for each data row. The layout has to be set by login() before openList(), because
    // the controller keeps it in a const member when it is built.
    void theListInTheBackEndsOrderWithItsHeaders()
    {
        QFETCH(QSize, layout);
        QFETCH(QString, size);
        s->login(QStringLiteral("thungan.baichay"), layout);
        ShiftManagementCtrl *c = s->openList();
        // Checks the model's signals and indexes from here on and reports a breach as a test
        // failure. Being local, it is gone before cleanup() closes the controller that owns the
        // model.
        QAbstractItemModelTester tester(c->shiftsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(S::ids(*c), (QList<qint64>{2, 1}));
        QCOMPARE(server.requestsTo(S::kList).size(), 1);
        const auto sent = server.requestsTo(S::kList).first();
        QCOMPARE(sent.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(sent.queryValue("size"), size);
        QCOMPARE(sent.queryValue("fromDate"), QString());
        QCOMPARE(sent.queryValue("toDate"), QString());

        // The running shift carries today's header; the finished one the day it ended.
        const QVariantMap running = c->shiftsModel()->get(0);
        QCOMPARE(running.value("showHeader").toBool(), true);
        // The shift began on 06/05, yet its header says 07/05: a running shift has no end, so it
        // is grouped under the current day of the fake clock.
        QCOMPARE(running.value("headerText").toString(), QStringLiteral("Ngày: 07/05/2024 - Hôm nay"));
        // The dashes stand where the end time would be, as this shift has none yet.
        QCOMPARE(running.value("working").toString(), QStringLiteral("06:00 06/05 - ---"));
        QCOMPARE(running.value("canClose").toBool(), true);
        QCOMPARE(running.value("personLabel").toString(), QStringLiteral("shift_employeeName"));
        QCOMPARE(running.value("openingCash").toString(), QStringLiteral("2,000,000"));
        QCOMPARE(running.value("hasExpectedCash").toBool(), true);
        // The figures fit together: 2,000,000 of opening cash plus the 19,350,000 that the detail
        // test reads as received for this same shift makes 21,350,000.
        QCOMPARE(running.value("expectedCash").toString(), QStringLiteral("21,350,000"));
        QCOMPARE(running.value("hasClosingCash").toBool(), false);
        const QVariantMap finished = c->shiftsModel()->get(1);
        // Only today and yesterday can be named relative to now; 5 May 2024 was a Sunday, and the
        // header gives that weekday.
        QCOMPARE(finished.value("headerText").toString(), QStringLiteral("Ngày: 05/05/2024 - Chủ nhật"));
        QCOMPARE(finished.value("working").toString(), QStringLiteral("06:00 05/05 - 14:05 05/05"));
        QCOMPARE(finished.value("canClose").toBool(), false);
        QCOMPARE(finished.value("cashVariance").toString(), QStringLiteral("-50,000"));
        QCOMPARE(snackBars().size(), 0);
    }

    void headersGroupByTheDayAShiftEnded()
    {
        const QDateTime now(QDate(2024, 5, 7), QTime(12, 0));
        // An invalid `end` makes a running shift: the status follows from end.isValid(), and the
        // start derived from an invalid time is invalid as well.
        auto shiftEnding = [](qint64 id, const QDateTime &end) {
            ShiftDetailModel m;
            m.id = id;
            m.startTime = end.addSecs(-3600);
            m.endTime = end;
            m.status = end.isValid() ? ShiftStatusEnum::finished : ShiftStatusEnum::inProgress;
            return m;
        };
        // With now at 12:00 on 7 May, shifts 1 and 2 are running, 3 ended today at 11:00, 4 ended
        // on 6 May at 12:00 and 5 a minute earlier, at 11:59. Expected headers: one each for 1 and
        // 2, none for 3, one for 4 as the day changes, none for 5.
        const QList<ShiftDetailModel> shifts{shiftEnding(1, QDateTime()), shiftEnding(2, QDateTime()),
            shiftEnding(3, now.addSecs(-3600)), shiftEnding(4, now.addDays(-1)),
            shiftEnding(5, now.addDays(-1).addSecs(-60))};
        QList<bool> headers;
        // The second argument is the row above the first one. std::nullopt means there is none, as
        // on a first page, so the first row has to carry a header.
        for (const ShiftView &v : ShiftView::rows(shifts, std::nullopt, now, 1))
            headers << v.showHeader;
        // Each running shift has its own; a shift ended today after a running one shares today's.
        QCOMPARE(headers, (QList<bool>{true, true, false, true, false}));
        // A next page goes on from the last row above it.
        const QList<ShiftView> next = ShiftView::rows({shiftEnding(6, now.addDays(-1))}, shifts.last(), now, 1);
        // Shift 6 ended on 6 May like shift 5, the last row above it. A header here would show the
        // same day twice where two pages meet.
        QCOMPARE(next.first().showHeader, false);
    }

    void thePeriodChips()
    {
        s->login();
        ShiftManagementCtrl *c = s->openList();
        // Attached after the first load, so the count covers only what the taps below cause.
        QSignalSpy filter(c, &ShiftManagementCtrl::filterChanged);
        QCOMPARE(c->presets().size(), 3);
        QCOMPARE(c->presets().at(0).toMap().value("name").toString(), QStringLiteral("Hôm nay"));
        QCOMPARE(c->presets().at(1).toMap().value("name").toString(), QStringLiteral("Hôm qua"));
        QCOMPARE(c->presets().at(2).toMap().value("name").toString(), QStringLiteral("7 ngày trước"));

        // "Hôm qua": the period's days, page 0, the chip highlighted
        server.clearRequests();
        // tapPreset() takes the chip's index in presets(), so 1 is "Hôm qua". The fake clock
        // stands on 7 May, which makes the period 6 May to 6 May.
        c->tapPreset(1);
        s->waitIdle();
        QCOMPARE(server.requestsTo(S::kList).last().queryValue("fromDate"), QStringLiteral("2024-05-06"));
        QCOMPARE(server.requestsTo(S::kList).last().queryValue("toDate"), QStringLiteral("2024-05-06"));
        // presets() returns its list by value, so it has to be called again after the tap to see
        // the new selection.
        QVERIFY(c->presets().at(1).toMap().value("selected").toBool());
        QVERIFY(!c->presets().at(0).toMap().value("selected").toBool());
        // Shift 2 started on 06/05 and stays, although the unfiltered list heads it with today's
        // date. Shift 1 ran wholly on 05/05 and drops out.
        QCOMPARE(S::ids(*c), QList<qint64>{2});
        QVERIFY(filter.count() > 0);

        // the same chip again clears the period
        c->tapPreset(1);
        s->waitIdle();
        QCOMPARE(server.requestsTo(S::kList).last().queryValue("fromDate"), QString());
        QVERIFY(!c->dateFilter());
        QCOMPARE(S::ids(*c), (QList<qint64>{2, 1}));
    }

    void theFilterSheetsAnswer()
    {
        s->login();
        ShiftManagementCtrl *c = s->openList();
        // Forgets the first load, so that the count of zero below speaks only of the dismissed
        // sheet.
        server.clearRequests();
        // dismissed: nothing changes, nothing is sent
        c->applyFilterResult(QVariant());
        c->applyFilterResult(QVariantMap());
        s->waitIdle();
        QCOMPARE(server.requestsTo(S::kList).size(), 0);
        // a period
        const DateFilterModel may{
            QStringLiteral("Tháng 5"), QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024")};
        // The sheet answers with a map whose kResultKey entry holds either a DateFilterModel or
        // the kReset marker. The model carries its dates as 01/05/2024, while the request has to
        // send 2024-05-01.
        c->applyFilterResult(QVariantMap{{DateFilterManager::kResultKey, QVariant::fromValue(may)}});
        s->waitIdle();
        QCOMPARE(server.requestsTo(S::kList).last().queryValue("fromDate"), QStringLiteral("2024-05-01"));
        QCOMPARE(c->periodName(), QStringLiteral("Tháng 5"));
        // "reset" clears it
        c->applyFilterResult(QVariantMap{{DateFilterManager::kResultKey, DateFilterManager::kReset}});
        s->waitIdle();
        QVERIFY(!c->dateFilter());
        QCOMPARE(server.requestsTo(S::kList).last().queryValue("toDate"), QString());
    }

    // Guards the load ticket. The refresh takes one number and the chip's load a higher one, so
    // when the refresh answers last its number is out of date and its rows must not replace the
    // newer ones.
    void anAnswerOfASupersededPeriodIsDropped()
    {
        s->login();
        ShiftManagementCtrl *c = s->openList();
        // The whole list answers late; "Hôm qua" is chosen meanwhile and answers first.
        server.addScript(Script::on("GET", S::kList).delay(500).times(1));
        c->onRefresh();
        // Gives the refresh time to reach the server and use up the one delayed answer. If the
        // chip's request came first, it would be the late one and the order under test would be
        // lost.
        QTest::qWait(50);
        c->tapPreset(1);
        QTRY_COMPARE(S::ids(*c), QList<qint64>{2});
        // Waits past the 500 ms delay, so the late answer has arrived by now. Had it been applied,
        // the rows would read 2, 1 again.
        QTest::qWait(700);
        QCOMPARE(S::ids(*c), QList<qint64>{2});
        // Dropping an answer must not leave the loading state raised.
        QVERIFY(!c->isLoading());
    }

    void loadMoreAppendsTheNextPage()
    {
        s->login();
        ShiftManagementCtrl *c = s->openList();
        QAbstractItemModelTester tester(c->shiftsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // One row a page, as a script answers.
        server.addScript(
            Script::on("GET", S::kList)
                .json(J("{'status':true,'message':[],'data':{'details':[{'id':9,'startTime':'2024-05-01 06:00:00',"
                        "'endTime':'2024-05-01 14:00:00','status':0,'employeeId':1,'employeeName':'Trần Minh Khoa',"
                        "'openingCash':0}]}}")));
        finish(c->loadMore());
        // Pages count from zero: the first load asked for page 0, so this one asks for page 1.
        QCOMPARE(server.requestsTo(S::kList).last().queryValue("page"), QStringLiteral("1"));
        QCOMPARE(S::ids(*c), (QList<qint64>{2, 1, 9}));
        // The scripted row has employeeId 1, the same as the ownerId that login() puts in the
        // session. That match selects the owner's label instead of the employee's.
        QCOMPARE(c->shiftsModel()->get(2).value("personLabel").toString(), QStringLiteral("shift_ownerName"));
        QCOMPARE(c->shiftsModel()->get(2).value("headerText").toString(), QStringLiteral("Ngày: 01/05/2024 - Thứ 4"));
        // a failed envelope adds nothing
        server.addScript(Script::on("GET", S::kList).json(J("{'status':false,'message':[],'reason':'Lỗi'}")));
        // The envelope arrives but says status false. The rows already shown have to stay, and a
        // failed page is not announced.
        finish(c->loadMore());
        QCOMPARE(S::ids(*c), (QList<qint64>{2, 1, 9}));
        QCOMPARE(snackBars().size(), 0);
    }

    // ---- opening and closing ----

    void theBannerOpensAShift()
    {
        // GIVEN the owner, who has no shift in the fuel store: the banner shows
        s->login(QStringLiteral("minhkhoa"), S::kPhone, true);
        // The list has to be open before the tap, since its controller owns both the banner's
        // state and the busy flag that blocks a second opening.
        ShiftManagementCtrl *c = s->openList();
        QVERIFY(c->showOpenShiftBanner());
        server.clearRequests();

        // WHEN the banner is tapped twice, the money sheet opens once
        c->tapOpenShift();
        QTRY_VERIFY(S::moneySheet());
        // The first tap holds the busy flag from the money sheet to the server's answer, so this
        // one returns without opening anything.
        c->tapOpenShift();
        QTest::qWait(30);
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QVERIFY(S::moneySheet()->isOpenAction());
        // The blanks around the note are deliberate: the body checked below carries 'Ca chiều'
        // without them.
        QVERIFY(S::answerMoneySheet(QStringLiteral("1500000"), QStringLiteral(" Ca chiều ")));

        // THEN the shift opens, the banner follows the back-end and the list reloads page 0
        QTRY_COMPARE(server.requestsTo(S::kOpen).size(), 1);
        QCOMPARE(
            server.requestsTo(S::kOpen).first().body, J("{'money':1500000.0,'comId':102,'description':'Ca chiều'}"));
        QTRY_COMPARE(snackTexts(), QStringList{"Vào ca thành công"});
        QCOMPARE(lastSnackSuccess(), QVariant(true));
        QTRY_COMPARE(server.requestsTo(S::kCheckOpen).size(), 1);
        // The session was told to show the banner at login. It goes away only after the check-open
        // request that follows a successful opening.
        QTRY_VERIFY(!c->showOpenShiftBanner());
        QCOMPARE(server.requestsTo(S::kList).last().queryValue("page"), QStringLiteral("0"));
        // The two shifts of the first load plus the new one, which gets id 3 and comes first.
        QCOMPARE(S::ids(*c).size(), 3);
        QCOMPARE(S::ids(*c).first(), 3);
    }

    void aRowClosesItsShift()
    {
        s->login();
        ShiftManagementCtrl *c = s->openList();
        server.clearRequests();
        // The argument is a row index, not an id. Row 0 is shift 2, the running one, hence the
        // 'id':2 in the body below.
        c->tapCloseShift(0);
        QTRY_VERIFY(S::moneySheet());
        QVERIFY(!S::moneySheet()->isOpenAction());
        // a second tap while it runs does nothing; a finished row has no close
        c->tapCloseShift(0);
        c->tapCloseShift(1);
        QTest::qWait(30);
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QVERIFY(S::answerMoneySheet(QStringLiteral("21300000"), QStringLiteral("Thiếu 50.000")));

        QTRY_COMPARE(server.requestsTo(S::kClose).size(), 1);
        // `money` is what was typed and `expectedCash` comes from the row. 21,300,000 less
        // 21,350,000 gives the variance of -50,000 shown once the list has reloaded.
        QCOMPARE(server.requestsTo(S::kClose).first().body,
            J("{'id':2,'money':21300000.0,'comId':102,'description':'Thiếu 50.000','expectedCash':21350000.0}"));
        QTRY_COMPARE(snackTexts(), QStringList{"Kết ca thành công"});
        QCOMPARE(lastSnackSuccess(), QVariant(true));
        QTRY_COMPARE(server.requestsTo(S::kCheckOpen).size(), 1);
        // login() turned the banner off. With the cashier's shift closed, the check-open answer
        // turns it on.
        QTRY_VERIFY(AppInfor::instance().showOpenShift());
        // The reloaded row shows the back-end's figures.
        QTRY_COMPARE(c->shiftsModel()->get(0).value("canClose").toBool(), false);
        const QVariantMap closed = c->shiftsModel()->get(0);
        QCOMPARE(closed.value("id").toLongLong(), 2);
        QCOMPARE(closed.value("closingCash").toString(), QStringLiteral("21,300,000"));
        QCOMPARE(closed.value("cashVariance").toString(), QStringLiteral("-50,000"));
        // no row runs now: no close opens
        c->tapCloseShift(0);
        QTest::qWait(30);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
    }

    void aRowWithoutExpectedCashSendsZero()
    {
        s->login();
        ShiftManagementCtrl *c = s->openList();
        server.addScript(
            Script::on("GET", S::kList)
                .json(J("{'status':true,'message':[],'data':{'details':[{'id':2,'startTime':'2024-05-06 06:00:00',"
                        "'status':1,'employeeId':4,'employeeName':'Phạm Quốc Bảo','openingCash':2000000}]}}")));
        // The scripted answer leaves out expectedCash, and the refresh puts that row in place of
        // the one openList() loaded.
        c->onRefresh();
        s->waitIdle();
        QCOMPARE(c->shiftsModel()->get(0).value("hasExpectedCash").toBool(), false);
        c->tapCloseShift(0);
        QTRY_VERIFY(S::moneySheet());
        QVERIFY(S::answerMoneySheet(QStringLiteral("2000000"), QString()));
        QTRY_COMPARE(server.requestsTo(S::kClose).size(), 1);
        QCOMPARE(server.requestsTo(S::kClose).first().jsonObject().value("expectedCash").toDouble(), 0.0);
    }

    void aRefusedCloseShowsTheReason()
    {
        s->login();
        ShiftManagementCtrl *c = s->openList();
        server.addScript(Script::on("POST", S::kClose)
                             .json(J("{'status':false,'reason':'Ca làm việc đã kết thúc','message':[],'data':null}")));
        // Clears the first load's requests, so the zero counts at the end mean that a refused
        // close causes neither a reload nor a check-open.
        server.clearRequests();
        c->tapCloseShift(0);
        QTRY_VERIFY(S::moneySheet());
        QVERIFY(S::answerMoneySheet(QStringLiteral("100"), QString()));
        QTRY_COMPARE(snackTexts(), QStringList{"Ca làm việc đã kết thúc"});
        QCOMPARE(lastSnackSuccess(), QVariant(false));
        // Leaves time for a reload sent by mistake to show up before it is ruled out.
        QTest::qWait(50);
        QCOMPARE(server.requestsTo(S::kList).size(), 0);
        QCOMPARE(server.requestsTo(S::kCheckOpen).size(), 0);
        QCOMPARE(S::ids(*c), (QList<qint64>{2, 1}));
    }

    void offlineSendsNothingAndSaysNothing()
    {
        s->login(QStringLiteral("minhkhoa"), S::kPhone, true);
        // Set after login() and before the controller is made, so its first load is already an
        // offline one. openList() then skips its wait for a request that will not come.
        AppConfig::instance().setIsOffline(true);
        server.clearRequests();
        ShiftManagementCtrl *c = s->openList();
        QCOMPARE(c->shiftsModel()->count(), 0);
        QVERIFY(!c->isLoading());
        // the money sheet still opens; confirming it sends nothing
        c->tapOpenShift();
        QTRY_VERIFY(S::moneySheet());
        QVERIFY(S::answerMoneySheet(QStringLiteral("1000"), QString()));
        // pull-to-refresh and load-more end at once, the page counter stays
        c->onRefresh();
        c->onLoadMore();
        // A load-more that sends nothing must not advance the counter, or the next one made online
        // would skip a page.
        QCOMPARE(c->page, 0);
        QVERIFY(!c->isRefreshing());
        c->tapPreset(0);
        ShiftDetailCtrl *d = s->openDetail(QVariant(qint64(2)));
        QVERIFY(!d->hasShift());
        EmployeePermissionCtrl *p = s->openPermissions();
        p->toggle(0, false);
        QTest::qWait(100);
        // Counts requests to every address, so it covers the list, the opening, the detail and the
        // permission switch at once.
        QCOMPARE(server.requests().size(), 0);
        QCOMPARE(snackBars().size(), 0);
    }

    // ---- the detail ----

    void theDetailOfThePhoneRoute_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<bool>("loads");
        QTest::newRow("an id") << QVariant(qint64(2)) << true;
        QTest::newRow("an int") << QVariant(int(2)) << true;
        QTest::newRow("no argument") << QVariant() << false;
        // A text is refused even though "2" would convert to a number: only integer arguments name
        // a shift.
        QTest::newRow("a text") << QVariant(QStringLiteral("2")) << false;
    }

    void theDetailOfThePhoneRoute()
    {
        QFETCH(QVariant, argument);
        QFETCH(bool, loads);
        s->login();
        server.clearRequests();
        ShiftDetailCtrl *d = s->openDetail(argument);
        QCOMPARE(server.requestsTo(S::kById + QStringLiteral("2")).size(), loads ? 1 : 0);
        QCOMPARE(d->hasShift(), loads);
        if (!loads)
            return;
        const QVariantMap v = d->shiftView();
        QCOMPARE(v.value("receiveAmount").toString(), QStringLiteral("19,350,000"));
        QCOMPARE(v.value("otherPaymentAmount").toString(), QStringLiteral("0"));
        QCOMPARE(d->note(), QStringLiteral("Ca sáng"));
        QVERIFY(d->showCloseButton());
    }

    void theDetailClosesItsShift()
    {
        s->login();
        ShiftDetailCtrl *d = s->openDetail(QVariant(qint64(2)));
        server.clearRequests();
        d->tapCloseShift();
        QTRY_VERIFY(S::moneySheet());
        // The detail's controller blocks a second tap in the same way as the list does, so only
        // one sheet may be open.
        d->tapCloseShift();
        QTest::qWait(30);
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QVERIFY(S::answerMoneySheet(QStringLiteral("21400000"), QStringLiteral("Dư")));
        QTRY_COMPARE(server.requestsTo(S::kClose).size(), 1);
        QCOMPARE(server.requestsTo(S::kClose).first().body,
            J("{'id':2,'money':21400000.0,'comId':102,'description':'Dư','expectedCash':21350000.0}"));
        QTRY_COMPARE(snackTexts(), QStringList{"Kết ca thành công"});
        QCOMPARE(server.collection("shift")->get(102, 2)->value("cashVariance").toDouble(), 50000.0);
    }

    void onAPhoneARowOpensTheDetailRoute()
    {
        s->login();
        // Puts a screen beneath, so the detail route has something to go back to.
        Router::instance().push(QStringLiteral("/asker"));
        ShiftManagementCtrl *c = s->openList();
        server.clearRequests();
        // Row 1 holds shift 1, as the list is 2, 1. The route's argument checked below is the
        // shift's id, not the row's index.
        c->openRow(1);
        QTRY_COMPARE(Router::instance().currentRoute(), S::kDetailRouteName);
        QCOMPARE(Router::instance().top()->arguments(), QVariant(qint64(1)));
        QCOMPARE(server.requestsTo(S::kList).size(), 0);
        // back on the list: its first page again
        QVERIFY(Router::instance().back());
        // Requests were cleared before the row was opened, so this single one is the reload caused
        // by the return.
        QTRY_COMPARE(server.requestsTo(S::kList).size(), 1);
        QCOMPARE(server.requestsTo(S::kList).first().queryValue("page"), QStringLiteral("0"));
    }

    void onATabletTheListFillsThePane()
    {
        s->login(QStringLiteral("thungan.baichay"), S::kTablet);
        ShiftManagementCtrl *c = s->openList();
        ShiftDetailCtrl *d = c->shiftDetailCtrl();
        QVERIFY(d);
        // Loading the list selects nothing, so the pane stays empty until a row is tapped.
        QVERIFY(!d->hasShift());
        // fast taps: the last one wins, whatever order the answers come in
        server.addScript(Script::on("GET", S::kById + QStringLiteral("1")).delay(400).times(1));
        c->openRow(1);
        QTest::qWait(30);
        c->openRow(0);
        // The pane holds no shift until the first answer arrives, so the condition yields 0 while
        // waiting instead of reading an absent one.
        QTRY_COMPARE(d->shiftDetail() ? d->shiftDetail()->id : 0, 2);
        // Outlasts the 400 ms delay of shift 1's answer, which must not replace shift 2 in the
        // pane.
        QTest::qWait(600);
        QCOMPARE(d->shiftDetail()->id, 2);
        QVERIFY(!d->isLoading());

        // closing from the list shows that shift in the pane, as the back-end reports it now
        c->openRow(1);
        // Shift 1 has to be in the pane before shift 2 is closed. Otherwise the id checked
        // afterwards would already be 2 and would prove nothing.
        QTRY_COMPARE(d->shiftDetail()->id, 1);
        c->tapCloseShift(0);
        QTRY_VERIFY(S::moneySheet());
        QVERIFY(S::answerMoneySheet(QStringLiteral("21350000"), QString()));
        QTRY_COMPARE(snackTexts(), QStringList{"Kết ca thành công"});
        QTRY_COMPARE(d->shiftDetail()->id, 2);
        // Waits separately from the id, because the pane must also get the status the server holds
        // after the close.
        QTRY_VERIFY(d->shiftDetail()->status == ShiftStatusEnum::finished);
        QVERIFY(!d->showCloseButton());
    }

    // ---- who may open shifts ----

    void theSwitchFlipsOnlyOnSuccess()
    {
        s->login(QStringLiteral("minhkhoa"));
        EmployeePermissionCtrl *p = s->openPermissions();
        QAbstractItemModelTester tester(p->employeesModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(p->items().size(), 1);
        QCOMPARE(server.requestsTo(S::kEmployees).first().queryValue("size"), QStringLiteral("10"));
        QVariantMap row = p->employeesModel()->get(0);
        QCOMPARE(row.value("name").toString(), QStringLiteral("Phạm Quốc Bảo"));
        QCOMPARE(row.value("roles").toStringList(), QStringList{"Thu ngân"});
        QCOMPARE(row.value("havePermission").toBool(), true);

        // a refusal: the reason in red, the switch stays
        server.addScript(Script::on("POST", S::kPermission)
                             .json(J("{'status':false,'reason':'Không thể cập nhật quyền','message':[],'data':null}")));
        p->toggle(0, false);
        QTRY_COMPARE(snackTexts(), QStringList{"Không thể cập nhật quyền"});
        QCOMPARE(lastSnackSuccess(), QVariant(false));
        QCOMPARE(p->employeesModel()->get(0).value("havePermission").toBool(), true);

        // no answer: the switch stays, nothing more is said here
        server.addScript(Script::on("POST", S::kPermission).status(500).json(J("{'status':false}")));
        // The switch still stands at true after the refusal, so this asks for the same change
        // again.
        p->toggle(0, false);
        s->waitIdle();
        QCOMPARE(p->employeesModel()->get(0).value("havePermission").toBool(), true);

        // a success: the body is a list of one, the switch shows the new value, nothing is said
        UiBus::instance().clearHistory();
        server.clearRequests();
        p->toggle(0, false);
        QTRY_COMPARE(p->employeesModel()->get(0).value("havePermission").toBool(), false);
        QCOMPARE(server.requestsTo(S::kPermission).first().body, J("[{'id':4,'comId':102,'havePermission':false}]"));
        // Looks only for texts about the permission, so an unrelated message would not fail the
        // check.
        QCOMPARE(snackTexts().filter(QStringLiteral("quyền")).size(), 0);
        // Asks the server's store as well as the switch: employee 4, the id in the body above, may
        // no longer open shifts in store 102.
        QVERIFY(!backend::ShiftEndpoints::mayOpen(server.store(), 102, 4));
    }
};

// Supplies main(), which runs the private slots as tests. The .moc include below is needed because
// a class with Q_OBJECT is defined in this .cpp rather than in a header.
QTEST_MAIN(TestShiftCtrl)
#include "tst_shiftctrl.moc"
