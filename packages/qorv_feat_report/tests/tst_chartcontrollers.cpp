// The chart controllers over the in-process stand-in: one period change reloads every live
// controller once with the new days (older requests cancelled, their late answers dropped), the
// revenue chart's grouping travels in the shared query, another store means its own today and a
// reload, a logout asks for nothing, a failed load for a new period shows the failure instead of
// the old figures, offline nothing is asked, and the dashboard reuses the run's controllers.
#include "chart/chartcontroller.h"
#include "chart/chartfiltercontroller.h"
#include "chart/flatchartcontroller.h"
#include "chart/linechartcontroller.h"
#include "chart/piechartcontroller.h"
#include "chart/productchartcontroller.h"
#include "chart/reportcharts.h"
#include "chart/reportperiod.h"
#include "chart/stockchartcontroller.h"

#include "billendpoints.h"
#include "datefilter/datefiltermanager.h"
#include "datefilter/shareddatefilter.h"
#include "platform/tr/tr.h"
#include "script.h"
#include "storetestsession.h"
#include "testjson.h"
#include "utils/appconfig.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::report;
using namespace qorv::test;
using backend::Script;

namespace {
constexpr qint64 kCafe = 101;
// No bills are seeded for this store, so a bill count of 0 after a switch shows that the café's
// figures are gone.
constexpr qint64 kSecondStore = 102;
// The fake clock's today is 7 May 2024.
const DateFilterModel kMay{QString(), QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024")};
// This range has a name, which displayName() then shows; kMay was made without one and shows as
// its two dates.
const DateFilterModel kApril{QStringLiteral("Tháng 4"), QStringLiteral("01/04/2024"), QStringLiteral("30/04/2024")};

// One path for each of the five controllers. The order matters to
// aPeriodChangeReloadsEveryControllerOnce(), which finds the bill count at index 2.
const QStringList kPaths{ReportRepository::kRevenue, ReportRepository::kInvoice, ReportRepository::kBill,
    ReportRepository::kRevenueByProduct, ReportRepository::kStock};
} // namespace

class TestChartControllers : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Later members lean on earlier ones: the controllers are made on the period, the period on
    // the date filters, and the period's callback reads the session. Keep this order, as members
    // are destroyed from last to first.
    std::unique_ptr<StoreTestSession> session;
    std::unique_ptr<DateFilterManager> dateFilters;
    std::unique_ptr<ReportPeriod> period;
    ClosingPtr<LineChartController> line;
    ClosingPtr<PieChartController> pie;
    ClosingPtr<FlatChartController> flat;
    ClosingPtr<ProductChartController> product;
    ClosingPtr<StockChartController> stock;

    // A controller that a test has closed is a null entry here, so a caller that runs after a
    // reset has to check for it.
    QList<BaseChartController *> all() const { return {line.get(), pie.get(), flat.get(), product.get(), stock.get()}; }

    /// Makes the five controllers on the test's period, in the dashboard's order.
    void makeAll()
    {
        // This asks the server for nothing yet. A test starts the loading with fetchData() or with
        // a change of period.
        line.reset(new LineChartController(*period));
        pie.reset(new PieChartController(*period));
        flat.reset(new FlatChartController(*period));
        product.reset(new ProductChartController(*period));
        stock.reset(new StockChartController(*period));
        // onInit() runs only once all five controllers exist.
        for (BaseChartController *c : all())
            c->onInit();
    }
    [[nodiscard]] int sent(const QString &path) const { return int(server.requestsTo(path).size()); }
    [[nodiscard]] QString value(const QString &path, const QString &key) const
    {
        // The last request counts, so after a reload this reads the newest query. The "(none)"
        // text tells a request that was never sent from one that lacks the key.
        const auto requests = server.requestsTo(path);
        return requests.isEmpty() ? QStringLiteral("(none)") : requests.last().queryValue(key);
    }
    [[nodiscard]] bool idle() const
    {
        // This is also true when no load has begun, so it says something only after a load or a
        // period change was started. The null check covers controllers closed by the test.
        for (BaseChartController *c : all()) {
            if (c && c->isLoading())
                return false;
        }
        return true;
    }
    /// A completed bill of the café on `billDate`, selling `quantity` of unit `unit` at `price`.
    void sell(const QString &billDate, qint64 unit, double quantity, double price, int status = 1)
    {
        // The bill goes straight into the server's store, with no request that could disturb the
        // counts. Its total is quantity times price, so 2 at 25,000 gives 50,000, and unit 11 gets
        // the product code M11.
        QJsonObject fields = backend::BillEndpoints::blankBill();
        QJsonObject l = backend::BillEndpoints::blankLine(unit, quantity, price);
        l.insert(QStringLiteral("productCode"), QStringLiteral("M%1").arg(unit));
        fields.insert(QStringLiteral("products"), QJsonArray{l});
        fields.insert(QStringLiteral("totalAmount"), quantity * price);
        fields.insert(QStringLiteral("status"), status);
        fields.insert(QStringLiteral("billDate"), billDate);
        backend::BillEndpoints::seed(server.store(), kCafe, 1, fields);
    }
    [[nodiscard]] static std::optional<double> figure(const QList<ChartData> &data, int at)
    {
        // value() gives a default entry for an index outside the list instead of asserting, so a
        // test that cares about the length has to check size() itself.
        return data.value(at).yValue;
    }

private Q_SLOTS:
    // When this check fails, Qt Test runs none of the tests, so they never start against a server
    // that is not up.
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    void init()
    {
        // The store is entered before the period is made, because the period takes its store from
        // the session's box.
        session = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::FakeClock);
        session->enterStore(kCafe, QStringLiteral("minhkhoa"));
        AppConfig::instance().setIsOffline(false);
        dateFilters = std::make_unique<DateFilterManager>();
        dateFilters->init();
        // The callback looks the box up at each call, so the period keeps no pointer of its own to
        // it. The session has to outlive the period for this.
        period = std::make_unique<ReportPeriod>(*dateFilters, Clock::instance(), [this] { return session->fx->box; });
        // These three bills give the figures expected below. Today has two bills, of which the
        // completed one brings 50,000 and the open one (status 0) brings no revenue. May has all
        // three bills and 50,000 + 3 × 29,000 = 137,000.
        sell(QStringLiteral("2024-05-07 08:30:00"), 11, 2, 25000);
        sell(QStringLiteral("2024-05-07 09:10:00"), 21, 1, 29000, 0);
        sell(QStringLiteral("2024-05-02 18:00:00"), 21, 3, 29000);
    }
    void cleanup()
    {
        // Controllers go first, then the period they were made on, then the date filters under it.
        // The session goes last because the period's callback reads it.
        line.reset();
        pie.reset();
        flat.reset();
        product.reset();
        stock.reset();
        period.reset();
        dateFilters.reset();
        // The flag sits in a process-wide object, and a failed check leaves its test early, so the
        // offline test's own restoring line may not have run.
        AppConfig::instance().setIsOffline(false);
        session.reset();
    }

    void theSessionsPeriodStartsAtTodayOfItsStore()
    {
        // The type is unset here because no chart has written its grouping into the period yet.
        const ReportParamsRequest p = period->params();
        QCOMPARE(p.comId, kCafe);
        QCOMPARE(p.fromDate, QStringLiteral("2024-05-07"));
        QCOMPARE(p.toDate, QStringLiteral("2024-05-07"));
        QCOMPARE(p.type, std::nullopt);
        QCOMPARE(period->dateFilter().name, QStringLiteral("Hôm nay"));
        QVERIFY(!period->isFilter());
        // Filter dates are written day first, so 01/05/2024 has to become 2024-05-01, the first of
        // May and not the fifth of January.
        QCOMPARE(period->reportParamsRequestFromDateFilterModel(kMay),
            (ReportParamsRequest{kCafe, QStringLiteral("2024-05-01"), QStringLiteral("2024-05-31"), std::nullopt}));
    }

    void beforeALoadTheFiguresAreEmpty()
    {
        makeAll();
        QCOMPARE(pie->invoiceTotal(), QStringLiteral("--"));
        QCOMPARE(flat->data().size(), 2);
        // Before a load the figure is unset, not 0, so a chart can tell "not known" from a real
        // zero such as the second store's bill count.
        QCOMPARE(figure(flat->data(), 0), std::nullopt);
        QCOMPARE(flat->data().at(0).xValue, QStringLiteral("Tổng số ĐH"));
        QCOMPARE(flat->data().at(1).color, QColor::fromRgba(0xFFF36F21));
        QCOMPARE(line->summaries().at(1).xValue, QStringLiteral("Lợi nhuận (Ước tính)"));
        QCOMPARE(figure(line->summaries(), 0), std::nullopt);
        QCOMPARE(pie->invoiceData().at(2).x, std::optional<QString>(QStringLiteral("Hóa đơn xử lý thành công")));
        QCOMPARE(product->data().at(3).xValue, QStringLiteral("home_productChartSumDiscount"));
        QCOMPARE(stock->data().size(), 4);
        QCOMPARE(stock->selectId(), 0);
        QVERIFY(!flat->loadFailed());
    }

    void todaysFigures()
    {
        makeAll();
        for (BaseChartController *c : all())
            c->fetchData();
        QTRY_VERIFY(idle());
        // Today: 50,000 paid, one bill still open.
        QCOMPARE(figure(flat->data(), 0), std::optional<double>(2));
        // The second figure counts the bills still open: one of today's two.
        QCOMPARE(figure(flat->data(), 1), std::optional<double>(1));
        // The open bill's 29,000 is left out of the revenue.
        QCOMPARE(figure(line->summaries(), 0), std::optional<double>(50000));
        // A single day is grouped by hour, which gives 24 points. The bill of 08:30 falls into the
        // hour "08" at index 8.
        QCOMPARE(line->revenuePoints().size(), 24);
        QCOMPARE(line->revenuePoints().at(8).xValue, QStringLiteral("08"));
        QCOMPARE(figure(line->revenuePoints(), 8), std::optional<double>(50000));
        // A loaded chart without invoices shows "0", where the chart before its load shows "--".
        QCOMPARE(pie->invoiceTotal(), QStringLiteral("0"));
        // Only the completed bill's product is ranked. The open bill's M21 does not appear.
        QCOMPARE(product->byRevenue().size(), 1);
        QCOMPARE(product->byRevenue().first().productCode, QStringLiteral("M11"));
        QCOMPARE(line->params().type, std::optional<int>(LineChartController::kByHour));
        for (BaseChartController *c : all())
            QVERIFY(!c->loadFailed());
    }

    void aPeriodChangeReloadsEveryControllerOnce()
    {
        makeAll();
        QList<int> before;
        // The counts are taken after makeAll(), so the checks below see only the requests that the
        // period change causes.
        for (const QString &path : kPaths)
            before << sent(path);
        // QSignalSpy can be neither copied nor moved, so the list holds pointers to the spies.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (BaseChartController *c : all())
            spies.push_back(std::make_unique<QSignalSpy>(c, &BaseChartController::contentChanged));
        period->setDateFilterMode(kMay);
        QTRY_VERIFY(idle());
        // A second, unwanted request would come a little later, so the exact counts are compared
        // only after this pause.
        QTest::qWait(50);
        for (qsizetype i = 0; i < kPaths.size(); ++i) {
            QCOMPARE(sent(kPaths[i]), before[i] + 1);
            QCOMPARE(value(kPaths[i], QStringLiteral("fromDate")), QStringLiteral("2024-05-01"));
            QCOMPARE(value(kPaths[i], QStringLiteral("toDate")), QStringLiteral("2024-05-31"));
            QCOMPARE(value(kPaths[i], QStringLiteral("comId")), QStringLiteral("101"));
            // The revenue chart wrote its grouping into the shared query before the others sent.
            QCOMPARE(value(kPaths[i], QStringLiteral("type")), QStringLiteral("2"));
        }
        // One load may report several content changes, so only the lower bound is checked.
        for (const auto &spy : spies)
            QVERIFY(spy->count() >= 1);
        // May holds all three bills, and the completed ones add up to 50,000 + 87,000.
        QCOMPARE(figure(flat->data(), 0), std::optional<double>(3));
        QCOMPARE(figure(line->summaries(), 0), std::optional<double>(137000));
        // A range of a month is grouped by day, so May gives 31 points, labelled from "01".
        QCOMPARE(line->revenuePoints().size(), 31);
        QCOMPARE(line->revenuePoints().first().xValue, QStringLiteral("01"));
        // M21 sold 3 on 2 May against 2 of M11 today. The open bill's single M21 does not change
        // that order.
        QCOMPARE(product->byQuantity().first().productCode, QStringLiteral("M21"));
        // The grouping is kept in the period itself, which is how it reaches the other charts'
        // queries.
        QCOMPARE(period->params().type, std::optional<int>(2));
        QVERIFY(period->isFilter());
        QCOMPARE(period->displayName(), QStringLiteral("01/05/2024 - 31/05/2024"));
        // The same range again asks for nothing.
        period->setDateFilterMode(kMay);
        // That no request follows cannot be polled for, so the test waits a fixed time before it
        // compares the count.
        QTest::qWait(100);
        QCOMPARE(sent(ReportRepository::kBill), before[2] + 1);
    }

    void theSharedRangeDrivesTheQuery()
    {
        // The date filters move the shared range on their own (a "today" range at midnight):
        // the query and the charts follow.
        makeAll();
        const int before = sent(ReportRepository::kBill);
        // The range is set on the shared filter and not through the period, so this passes only if
        // the period listens to the filter.
        dateFilters->sharedDateFilter()->setModel(kApril);
        QTRY_COMPARE(sent(ReportRepository::kBill), before + 1);
        QCOMPARE(period->params().fromDate, QStringLiteral("2024-04-01"));
        QCOMPARE(value(ReportRepository::kBill, QStringLiteral("toDate")), QStringLiteral("2024-04-30"));
        QTRY_VERIFY(idle());
    }

    void aClosedControllerAsksNoMore()
    {
        makeAll();
        const int before = sent(ReportRepository::kBill);
        // Only the bill chart is closed. The other four stay on the period and still react to its
        // change.
        flat.reset();
        period->setDateFilterMode(kMay);
        // A revenue request shows that the period change has reached the live charts, so the
        // unchanged bill count below is not merely read too early.
        QTRY_COMPARE(sent(ReportRepository::kRevenue) > 0, true);
        QTRY_VERIFY(idle());
        QCOMPARE(sent(ReportRepository::kBill), before);
    }

    void aNewerLoadCancelsTheOlderOne()
    {
        makeAll();
        // The first answer is late and says 99 bills; the second load must win.
        server.addScript(Script::on("GET", ReportRepository::kBill)
                             .json(QJsonObject{{"status", true},
                                 {"data",
                                     QJsonObject{{"comId", 101}, {"fromDate", "2024-05-07"}, {"toDate", "2024-05-07"},
                                         {"processingCount", 0}, {"allCount", 99}, {"createTime", "t"}}}})
                             .delay(700));
        flat->fetchData();
        // The first request must have arrived before the period changes, so that the scripted
        // answer goes to the older load. The newer one is answered from the seeded bills.
        QTRY_COMPARE(sent(ReportRepository::kBill), 1);
        QVERIFY(flat->isLoading());
        period->setDateFilterMode(kMay);
        QTRY_VERIFY(!flat->isLoading());
        QCOMPARE(figure(flat->data(), 0), std::optional<double>(3));
        // 900 ms is longer than the scripted delay of 700 ms, so the 99 would have shown by now if
        // the old answer were still taken.
        QTest::qWait(900); // the late answer's time has passed
        QCOMPARE(figure(flat->data(), 0), std::optional<double>(3));
        QVERIFY(!flat->loadFailed());
        // Neither the cancelled load nor the finished one may leave its token behind.
        QVERIFY(flat->cancelTokens().isEmpty());
    }

    void theLoadingFlagBelongsToTheNewestLoad()
    {
        makeAll();
        // Both answers take 600 ms, so the second load is still waiting when the flag is checked
        // 100 ms after its request arrived.
        server.addScript(Script::on("GET", ReportRepository::kBill).json(QJsonObject{{"status", true}}).delay(600));
        server.addScript(Script::on("GET", ReportRepository::kBill).json(QJsonObject{{"status", true}}).delay(600));
        flat->fetchData();
        QTRY_COMPARE(sent(ReportRepository::kBill), 1);
        flat->fetchData();
        QTRY_COMPARE(sent(ReportRepository::kBill), 2);
        QTest::qWait(100); // the first load has ended (cancelled)
        // If the end of the cancelled load cleared the flag, it would be false here while the
        // newer load still runs.
        QVERIFY(flat->isLoading());
        QTRY_VERIFY(!flat->isLoading());
    }

    void anotherStoreMeansItsTodayAndAReload()
    {
        makeAll();
        // Starting from April makes the later check for 7 May meaningful. From today's range, a
        // switch that kept the old days would pass too.
        period->setDateFilterMode(kApril);
        QTRY_VERIFY(idle());
        QCOMPARE(value(ReportRepository::kBill, QStringLiteral("fromDate")), QStringLiteral("2024-04-01"));
        const int before = sent(ReportRepository::kBill);
        QSignalSpy range(period.get(), &ReportPeriod::dateFilterChanged);
        // GIVEN the user logs into the second store
        session->enterStore(kSecondStore, QStringLiteral("minhkhoa"));
        // THEN every chart asks once for the second store's today
        QTRY_COMPARE(sent(ReportRepository::kBill), before + 1);
        QTRY_VERIFY(idle());
        // Store and range both change in one switch. The pause gives a separate reload for each of
        // them time to show up as a second request.
        QTest::qWait(50);
        QCOMPARE(sent(ReportRepository::kBill), before + 1);
        for (const QString &path : kPaths) {
            QCOMPARE(value(path, QStringLiteral("comId")), QStringLiteral("102"));
            QCOMPARE(value(path, QStringLiteral("fromDate")), QStringLiteral("2024-05-07"));
            QCOMPARE(value(path, QStringLiteral("toDate")), QStringLiteral("2024-05-07"));
        }
        QCOMPARE(period->params().comId, kSecondStore);
        QCOMPARE(period->dateFilter().name, QStringLiteral("Hôm nay"));
        // The signal may come more than once during a switch, so the request count above is what
        // proves the single reload.
        QVERIFY(range.count() >= 1);
        QVERIFY(!period->isFilter());
        // The second store has no bills today: the café's figures are gone.
        QCOMPARE(figure(flat->data(), 0), std::optional<double>(0));
    }

    void aLogoutAsksForNothing()
    {
        makeAll();
        period->setDateFilterMode(kApril);
        QTRY_VERIFY(idle());
        const int before = sent(ReportRepository::kBill);
        // Removing the last company from the box stands for the logout. The period sees it through
        // the box that its callback returns.
        QVERIFY(session->fx->box->remove(SessionKeys::lastCompany));
        QTest::qWait(200);
        QCOMPARE(sent(ReportRepository::kBill), before);
        // Without a store the id is 0 and the range is today's again, so the April range does not
        // carry over to the next login.
        QCOMPARE(period->params().comId, qint64(0));
        QCOMPARE(period->dateFilter().name, QStringLiteral("Hôm nay"));
        // The next login's store and today.
        session->enterStore(kCafe, QStringLiteral("minhkhoa"));
        QTRY_COMPARE(sent(ReportRepository::kBill), before + 1);
        QCOMPARE(value(ReportRepository::kBill, QStringLiteral("comId")), QStringLiteral("101"));
        QCOMPARE(value(ReportRepository::kBill, QStringLiteral("fromDate")), QStringLiteral("2024-05-07"));
    }

    void aFailedLoadForANewPeriodShowsTheFailure_data()
    {
        // Each row makes the bill request fail at a different stage: the back-end refuses, it
        // agrees but sends no data, its data cannot be read, or the connection drops. The chart
        // has to end in the same state for all four.
        QTest::addColumn<QString>("how");
        QTest::newRow("refused") << "refused";
        QTest::newRow("without data") << "empty";
        QTest::newRow("unreadable") << "unreadable";
        QTest::newRow("no answer") << "drop";
    }
    void aFailedLoadForANewPeriodShowsTheFailure()
    {
        QFETCH(QString, how);
        makeAll();
        flat->fetchData();
        QTRY_VERIFY(idle());
        // The chart must hold real figures first, otherwise their disappearance below would prove
        // nothing.
        QCOMPARE(figure(flat->data(), 0), std::optional<double>(2));
        Script failing = Script::on("GET", ReportRepository::kBill);
        if (how == QLatin1String("refused"))
            failing.json(QJsonObject{{"status", false}, {"reason", "Lỗi"}});
        else if (how == QLatin1String("empty"))
            failing.json(QJsonObject{{"status", true}});
        else if (how == QLatin1String("unreadable"))
            failing.json(J("{'status':true,'data':{'allCount':'x'}}"));
        else
            failing.fault(backend::Fault::DropConnection);
        // The script stays in place for good, so a repeated bill request cannot succeed from the
        // seeded store.
        server.addScript(failing.always());
        // The spy starts after the good load, so the single signal expected below is the change
        // from loaded to failed.
        QSignalSpy failed(flat.get(), &BaseChartController::loadFailedChanged);
        period->setDateFilterMode(kMay);
        QTRY_VERIFY(flat->loadFailed());
        QTRY_VERIFY(!flat->isLoading());
        // Not the old period's figures under the new label.
        QVERIFY(!flat->hasResponse());
        // The figure is unset and not 0, as a zero would read as a real count for May.
        QCOMPARE(figure(flat->data(), 0), std::nullopt);
        QCOMPARE(flat->failureText(), Tr::instance().t(QStringLiteral("label_loadFailed")));
        QCOMPARE(failed.count(), 1);
        // The other charts loaded the new period.
        QVERIFY(!line->loadFailed());
        // Only the bill path is scripted to fail, so the revenue chart still gets May's 50,000 +
        // 87,000.
        QCOMPARE(figure(line->summaries(), 0), std::optional<double>(137000));
    }

    void aFailedReloadOfTheSamePeriodKeepsItsFigures()
    {
        makeAll();
        flat->fetchData();
        QTRY_VERIFY(idle());
        server.addScript(Script::on("GET", ReportRepository::kBill).json(QJsonObject{{"status", false}}));
        // The period has not moved since the first load, so the old figures still fit their label
        // and stay next to the failure flag. After a period change they would be dropped.
        flat->fetchData();
        QTRY_VERIFY(flat->loadFailed());
        QCOMPARE(figure(flat->data(), 0), std::optional<double>(2));
        // The next good load clears the failure.
        flat->fetchData();
        // The failing script was used up by the load before, so this one is answered from the
        // seeded bills again.
        QTRY_VERIFY(!flat->loadFailed());
    }

    void offlineNothingIsAsked()
    {
        makeAll();
        flat->fetchData();
        QTRY_VERIFY(idle());
        const int before = sent(ReportRepository::kBill);
        AppConfig::instance().setIsOffline(true);
        period->setDateFilterMode(kMay);
        // A fixed wait is needed, since a request that must not come gives nothing to poll for.
        QTest::qWait(150);
        QCOMPARE(sent(ReportRepository::kBill), before);
        // The period itself moves even when offline; only the requests are held back.
        QCOMPARE(period->params().fromDate, QStringLiteral("2024-05-01"));
        QVERIFY(!flat->isLoading());
        // Today's figures are not shown as May's.
        QCOMPARE(figure(flat->data(), 0), std::nullopt);
        // With nothing to show for May, the chart reports a failure although no request was sent.
        QVERIFY(flat->loadFailed());
        // Back online, the next reload asks for May.
        AppConfig::instance().setIsOffline(false);
        // Coming back online starts nothing by itself in this test; reload() asks for the range
        // chosen while offline.
        flat->reload();
        QTRY_VERIFY(!flat->loadFailed());
        QCOMPARE(value(ReportRepository::kBill, QStringLiteral("fromDate")), QStringLiteral("2024-05-01"));
        QCOMPARE(figure(flat->data(), 0), std::optional<double>(3));
    }

    void invoiceShares()
    {
        makeAll();
        server.addScript(
            Script::on("GET", ReportRepository::kInvoice)
                .json(QJsonObject{{"status", true},
                    {"data",
                        QJsonObject{{"comId", 101}, {"fromDate", "a"}, {"toDate", "b"}, {"newCount", 1},
                            {"processingCount", 1}, {"doneCount", 1}, {"allCount", 3}, {"createTime", "t"}}}}));
        pie->fetchData();
        QTRY_VERIFY(!pie->isLoading());
        QCOMPARE(pie->invoiceTotal(), QStringLiteral("3"));
        QVERIFY(pie->showLabels());
        const QVariantList slices = pie->invoiceDataVariant();
        QCOMPARE(slices.size(), 3);
        // Each share is rounded on its own: 1 of 3 is 33.33%, so the three add up to 99.99% and
        // not to 100%.
        for (const QVariant &s : slices)
            QCOMPARE(s.toMap().value("share").toString(), QStringLiteral("33.33%"));
        QCOMPARE(slices.at(1).toMap().value("y").toLongLong(), 1);
    }

    void productRankingsAndStockLists()
    {
        makeAll();
        // The figures come as text, as this endpoint's records take them. Each product leads a
        // different ranking, so a list sorted by the wrong field is noticed.
        server.addScript(
            Script::on("GET", ReportRepository::kRevenueByProduct)
                .json(J("{'status':true,'data':{'comId':101,'fromDate':'a','toDate':'b','details':["
                        "{'productCode':'A','revenue':'100','quantity':'9','sumProfit':'5','discountAmount':'1'},"
                        "{'productCode':'B','revenue':'300','quantity':'1','sumProfit':'(50)','discountAmount':''},"
                        "{'productCode':'C','revenue':'200','quantity':'4','sumProfit':'7','discountAmount':'8'}]}}")));
        server.addScript(
            Script::on("GET", ReportRepository::kStock)
                .json(
                    J("{'status':true,'data':{'comId':101,'fromDate':'a','toDate':'b','details':["
                      "{'productCode':'A','iwQuantity':'2','iwAmount':'10','closingQuantity':'0','closingAmount':'3'},"
                      "{'productCode':'B','iwQuantity':'5','iwAmount':'90','owQuantity':'1','owAmount':'4',"
                      "'closingQuantity':'6','closingAmount':'60'},"
                      "{'productCode':'C','closingQuantity':'-1','closingAmount':'(7)'}]}}")));
        product->fetchData();
        stock->fetchData();
        QTRY_VERIFY(idle());
        const auto codes = [](const QList<RevenueByProductDetailResponse> &lines) {
            QStringList out;
            for (const auto &l : lines)
                out << l.productCode;
            return out;
        };
        // Rankings run from the largest down: revenue 300, 200, 100 gives B, C, A, and quantity 9,
        // 4, 1 gives A, C, B.
        QCOMPARE(codes(product->byRevenue()), (QStringList{"B", "C", "A"}));
        QCOMPARE(codes(product->byQuantity()), (QStringList{"A", "C", "B"}));
        // Brackets do not make a figure negative: (50) ranks first.
        QCOMPARE(codes(product->byProfit()), (QStringList{"B", "C", "A"}));
        QCOMPARE(codes(product->byDiscount()), (QStringList{"C", "A", "B"}));
        // The chip lookup has to give the same list as the named getter.
        QCOMPARE(codes(product->chip(ProductChartController::kByQuantity)), (QStringList{"A", "C", "B"}));
        QCOMPARE(product->chipsVariant().value(ProductChartController::kByRevenue).toList().size(), 3);
        const auto amounts = [](const QList<StockDetail> &items) {
            QList<double> out;
            for (const auto &i : items)
                out << i.amount;
            return out;
        };
        // A line without import figures is left out, so C is missing. The rest run from the
        // largest amount down.
        QCOMPARE(amounts(stock->importItems()), (QList<double>{90, 10}));
        // Only B carries export figures, so it is the one entry.
        QCOMPARE(amounts(stock->exportItems()), (QList<double>{4}));
        // The closing quantity picks the list and the closing amount is what it shows: only B,
        // with 6 left, counts as in stock.
        QCOMPARE(amounts(stock->closingItems()), (QList<double>{60}));
        // A quantity of 0 or below puts a product here, so A (0) and C (-1) qualify. C's bracketed
        // amount (7) reads as 7 and ranks above A's 3.
        QCOMPARE(amounts(stock->outOfStockItems()), (QList<double>{7, 3}));
        QCOMPARE(stock->response()->sumProductOutOfStock(), 2);
        QCOMPARE(stock->chipLists().size(), 4);
    }

    void theFilterButtonAppliesTheSheetsRange()
    {
        makeAll();
        // The button gets no date filters of its own. It works on the same period as the charts,
        // so an applied range reaches them through it.
        ChartFilterController filter(*period);
        QSignalSpy redraw(&filter, &ChartFilterController::filterChanged);
        const int before = sent(ReportRepository::kRevenue);
        // The sheet's reset answer and a dismissed sheet change nothing.
        filter.filterDateTime();
        // finishPick() plays the sheet's part: it hands over the answer that the filterDateTime()
        // call before it waits for.
        dateFilters->finishPick(QVariantMap{{DateFilterManager::kResultKey, DateFilterManager::kReset}});
        filter.filterDateTime();
        // An invalid QVariant is the answer of a sheet closed without a choice.
        dateFilters->finishPick(QVariant());
        QTest::qWait(100);
        QCOMPARE(sent(ReportRepository::kRevenue), before);
        QVERIFY(!filter.isFilter());
        // An applied range becomes the period of every chart.
        filter.filterDateTime();
        // An applied range travels under the same key as the reset answer, so the value alone
        // tells the two apart.
        dateFilters->finishPick(QVariantMap{{DateFilterManager::kResultKey, QVariant::fromValue(kApril)}});
        QTRY_COMPARE(sent(ReportRepository::kRevenue), before + 1);
        QTRY_VERIFY(idle());
        QTest::qWait(50);
        QCOMPARE(sent(ReportRepository::kRevenue), before + 1); // once, not once more for the button
        QCOMPARE(value(ReportRepository::kRevenue, QStringLiteral("fromDate")), QStringLiteral("2024-04-01"));
        QCOMPARE(filter.reportParamsRequest().toDate, QStringLiteral("2024-04-30"));
        QVERIFY(filter.isFilter());
        QCOMPARE(filter.displayName(), QStringLiteral("Tháng 4"));
        QVERIFY(redraw.count() >= 1);
        // Back to today from a report page.
        line->resetDateTime();
        // One more request than after the pick shows that going back to today reloads once.
        QTRY_COMPARE(sent(ReportRepository::kRevenue), before + 2);
        QVERIFY(!filter.isFilter());
    }

    void theDashboardReusesTheRunsControllers()
    {
        // This test uses the process's services instead of the period made in init(), because the
        // controllers to be shared are looked up through them.
        const Services &services = Services::process();
        ChartController first(services);
        first.onInit();
        first.initSubControllers();
        QVERIFY(first.lineChartController());
        // Pointers are compared, not figures: the dashboard must hold the very object that the
        // lookup gives.
        QCOMPARE(first.lineChartController(), ReportControllers::line(services));
        ChartController second(services);
        second.onInit();
        second.initSubControllers();
        // A second dashboard in the same run gets the first one's controllers, so their loaded
        // figures stay with them.
        QCOMPARE(second.flatChartController(), first.flatChartController());
        QCOMPARE(second.stockChartController(), first.stockChartController());
        QCOMPARE(&ReportControllers::period(services), first.lineChartController()->period());
        // All first loads have to end before the counts are taken, or a late one would be counted
        // as part of the refresh.
        QTRY_VERIFY(!first.flatChartController()->isLoading() && !first.lineChartController()->isLoading()
            && !first.pieChartController()->isLoading() && !first.productChartController()->isLoading()
            && !first.stockChartController()->isLoading());
        // The bill and product profit requests are counted together, so the check below allows one
        // request in total across the two paths.
        const int before = sent(ReportRepository::kProductProfit) + sent(ReportRepository::kBill);
        // The home screen's reload: finance, orders, invoices, one after another.
        const int revenue = sent(ReportRepository::kRevenue);
        const int stockBefore = sent(ReportRepository::kStock);
        // waitFor() runs an event loop until the coroutine has ended, so the counts can be
        // compared at once without polling.
        QCoro::waitFor(second.refresh());
        QCOMPARE(sent(ReportRepository::kRevenue), revenue + 1);
        // The stock chart takes no part in the refresh, so its count must stand still.
        QCOMPARE(sent(ReportRepository::kStock), stockBefore);
        QVERIFY(sent(ReportRepository::kBill) + sent(ReportRepository::kProductProfit) == before + 1);
        // The registry belongs to the process and not to this test, so it is emptied here while
        // the session still exists.
        Registry::instance().reset();
    }
};

// The macro supplies main(). The class with Q_OBJECT sits in this source file, so its generated
// moc code has to be included below.
QTEST_MAIN(TestChartControllers)
#include "tst_chartcontrollers.moc"
