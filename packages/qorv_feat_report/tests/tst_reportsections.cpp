// The hot-selling, stock and profit reports through their controllers over the in-process
// stand-in: what each asks, what it shows (with worked figures), the phone and wide sorts of the
// profit lines, the stock pages of 10 and 20, and answers of a superseded ranking, period or page
// dropped.
#include "reportpagetesthelpers.h"

#include "page/reportperiods.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace qorv;
using namespace qorv::test;
using namespace qorv::report;
using Sort = ProfitSort::Sort;
using Type = ProfitSort::Type;

namespace {
// Collects one field from all rows in the order the model shows them, so a single comparison
// checks both the order and the texts. A key the row does not have reads as an empty string, so a
// mistyped key shows up as empty entries.
QStringList column(RecordListModelBase *model, const QString &key)
{
    QStringList out;
    for (int row = 0; row < model->count(); ++row)
        out << model->get(row).value(key).toString();
    return out;
}

// Gives the sort state of each phone header from left to right, as the integer of its Sort value.
QList<int> sorts(const ProductProfitStatsController &c)
{
    QList<int> out;
    for (const QVariant &h : c.headers())
        out << h.toMap().value(QStringLiteral("sort")).toInt();
    return out;
}

// Ends a controller in three steps: close it, let its cancelled requests finish, then delete it.
// The tests call it last, while the session is still there. A null pointer is accepted and does
// nothing.
template<class C> void close(std::unique_ptr<C> &c)
{
    if (!c)
        return;
    c->onClose();
    // Waiting runs the event loop, which the cancelled requests need in order to end. After 2
    // seconds the controller is deleted anyway, with a warning in the log and not a failed test.
    if (!QTest::qWaitFor([&c] { return c->cancelTokens().isEmpty(); }, 2000))
        qWarning("a cancelled request of a closed controller did not end");
    c.reset();
}
} // namespace

class TestReportSections : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Created anew for each test and data row, and released in cleanup() after the test has closed
    // its controller.
    std::unique_ptr<ReportSession> s;

    // Builds the phone or the wide profit controller and starts it. Starting it sends the first
    // request, so a test has to set its answer or refusal before calling this.
    std::unique_ptr<ProductProfitStatsController> profit(bool wide)
    {
        auto c = std::make_unique<ProductProfitStatsController>(wide, ReportSession::period());
        // The testers watch both models for breaches of the item model rules and report them as
        // test failures. They are attached before onInit() so that the first filling is watched
        // too, and the controller is their parent, so they are deleted with it.
        new QAbstractItemModelTester(c->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest, c.get());
        new QAbstractItemModelTester(
            c->wideRowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest, c.get());
        c->onInit();
        return c;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(ReportSession::startCase(server)); }
    void init() { s = std::make_unique<ReportSession>(server); }
    void cleanup() { s.reset(); }

    // GIVEN the café's three lines WHEN the phone report loads THEN the lines come in the
    // back-end's order with their figures written out, and the totals line closes them.
    void profitShowsTheLinesAndTotals()
    {
        s->login();
        s->answer(ReportSession::kProfit, ReportSession::cafeProfit());
        auto c = profit(false);
        // The number is the total of requests to this path since the test began, not the new ones:
        // later tests wait for 2 and then 3.
        s->waitAsked(ReportSession::kProfit, 1);
        const auto asked = server.requestsTo(ReportSession::kProfit).last();
        QCOMPARE(asked.queryKeys(), (QStringList{"comId", "fromDate", "toDate", "type"}));
        QCOMPARE(asked.queryValue("comId"), QStringLiteral("101"));
        QCOMPARE(asked.queryValue("fromDate"), QStringLiteral("2024-05-07"));
        // The profit report has no grouping: a bare "type".
        QVERIFY(asked.query.toString().endsWith(QStringLiteral("&type")));
        QCOMPARE(column(c->rowsModel(), "name"), (QStringList{"Cà phê sữa", "Bánh mì", "Trà đào"}));
        // An empty unit and a unit of one space stay different texts, so trimming them would fail
        // here.
        QCOMPARE(column(c->rowsModel(), "unitName"), (QStringList{"Ly", "", " "}));
        QCOMPARE(column(c->rowsModel(), "quantity"), (QStringList{"12", "2.5", "7"}));
        // The phone money texts end in a space, which is part of the expected format. Profit shows
        // "--" for the second line.
        QCOMPARE(column(c->rowsModel(), "revenue"), (QStringList{"300,000 ", "75,000 ", "210,000 "}));
        QCOMPARE(column(c->rowsModel(), "profit"), (QStringList{"120,000 ", "--", "140,000 "}));
        QVERIFY(c->hasTotal());
        QCOMPARE(c->total().value("name").toString(), QStringLiteral("Tổng cộng"));
        // The totals match the lines: 12 + 2.5 + 7 = 21.5, 300,000 + 75,000 + 210,000 = 585,000,
        // and 120,000 + 140,000 = 260,000 for the profit.
        QCOMPARE(c->total().value("quantity").toString(), QStringLiteral("21.5"));
        QCOMPARE(c->total().value("revenue").toString(), QStringLiteral("585,000 "));
        QCOMPARE(c->total().value("profit").toString(), QStringLiteral("260,000 "));
        // The totals line is built like a product line, and the id -1 sets it apart from the
        // products.
        QCOMPARE(c->phoneTotal()->id, -1);
        QVERIFY(!c->isLoading());
        close(c);
    }

    // Taps on the phone headers and the lines shown after each.
    void profitPhoneSort_data()
    {
        // A tap is a header index: 0 for the product, 1 for SL, 2 for Doanh thu, 3 for the profit.
        // The states column lists the four headers in the same order after the last tap.
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QStringList>("names");
        // The product header stays at Nothing in all rows, even when tapped. The other three are
        // Unsorted unless they are the column in use.
        const int N = int(Sort::Nothing), O = int(Sort::Unsorted), D = int(Sort::Desc), A = int(Sort::Asc);
        // Quantities are 12, 2.5 and 7, so descending gives 12, 7, 2.5. The back-end's order
        // differs from this, which shows that a sort took place.
        QTest::newRow("SL: largest first")
            << QList<int>{1} << QList<int>{N, D, O, O} << QStringList{"Cà phê sữa", "Trà đào", "Bánh mì"};
        QTest::newRow("SL twice: smallest first")
            << QList<int>{1, 1} << QList<int>{N, A, O, O} << QStringList{"Bánh mì", "Trà đào", "Cà phê sữa"};
        // A newly tapped column starts descending even though SL was ascending just before.
        // Revenues 300,000, 210,000 and 75,000 give the names.
        QTest::newRow("then Doanh thu: revenue descending, SL neutral")
            << QList<int>{1, 1, 2} << QList<int>{N, O, D, O} << QStringList{"Cà phê sữa", "Trà đào", "Bánh mì"};
        // Tapping the product header clears the sort and brings back the order of the answer, so
        // the controller has to keep that order and cannot only re-sort the lines in place.
        QTest::newRow("Sản phẩm after profit: the back-end's order")
            << QList<int>{3, 3, 0} << QList<int>{N, O, O, O} << QStringList{"Cà phê sữa", "Bánh mì", "Trà đào"};
    }
    void profitPhoneSort()
    {
        QFETCH(QList<int>, taps);
        QFETCH(QList<int>, states);
        QFETCH(QStringList, names);
        s->login();
        s->answer(ReportSession::kProfit, ReportSession::cafeProfit());
        auto c = profit(false);
        s->waitAsked(ReportSession::kProfit, 1);
        // The spy is set up after the first answer, so only the taps count, and each tap has to
        // announce the headers exactly once.
        QSignalSpy headers(c.get(), &ProductProfitStatsController::headersChanged);
        for (int t : taps)
            c->tapHeader(t);
        QCOMPARE(headers.count(), taps.size());
        QCOMPARE(sorts(*c), states);
        QCOMPARE(column(c->rowsModel(), "name"), names);
        // Sorting asks nothing.
        QCOMPARE(server.requestsTo(ReportSession::kProfit).size(), 1);
        close(c);
    }

    // A new period while revenue is sorted ascending: the new lines come sorted the same way.
    void profitNewPeriodKeepsThePhoneSort()
    {
        s->login();
        s->answer(ReportSession::kProfit, ReportSession::cafeProfit(), 1);
        auto c = profit(false);
        s->waitAsked(ReportSession::kProfit, 1);
        // The first tap sorts revenue descending and the second ascending, which is the state the
        // new lines must keep.
        c->tapHeader(2);
        c->tapHeader(2);
        // The answer is set before the period changes, because the change itself makes the
        // controller ask; no reload is called. After the lines come the totals for quantity,
        // revenue and profit, and each line gives its figures in that same order.
        s->answer(ReportSession::kProfit,
            ReportSession::profit(
                QJsonArray{ReportSession::line(4, "X", "Ly", 1, 500, 1), ReportSession::line(5, "Y", "Ly", 1, 100, 1),
                    ReportSession::line(6, "Z", "Ly", 1, 300, 1)},
                3, 900, 3));
        // The period is shared, and the controller follows it. The dates are given as
        // day/month/year and sent as year-month-day: 01/05/2024 becomes 2024-05-01.
        ReportSession::period().setDateFilterMode(DateFilterModel(QString(), "01/05/2024", "07/05/2024"));
        s->waitAsked(ReportSession::kProfit, 2);
        QCOMPARE(server.requestsTo(ReportSession::kProfit).last().queryValue("fromDate"), QStringLiteral("2024-05-01"));
        QCOMPARE(sorts(*c), (QList<int>{int(Sort::Nothing), int(Sort::Unsorted), int(Sort::Asc), int(Sort::Unsorted)}));
        // Revenues 500, 100 and 300 for X, Y and Z read 100, 300, 500 when ascending, hence Y, Z,
        // X.
        QCOMPARE(column(c->rowsModel(), "name"), (QStringList{"Y", "Z", "X"}));
        QCOMPARE(c->total().value("revenue").toString(), QStringLiteral("900 "));
        close(c);
    }

    // The wide table: first tap ascending, then alternating; another column starts ascending.
    void profitWideSort_data()
    {
        // Taps are values of ProfitSort::Column here, not the header indexes of the phone. The
        // type column is the single sort value that holds both the column and the direction.
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("names");
        const int P = int(ProfitSort::Column::Product), R = int(ProfitSort::Column::Revenue);
        QTest::newRow("none: the back-end's order")
            << QList<int>{} << int(Type::None) << QStringList{"Cà phê sữa", "Bánh mì", "Trà đào"};
        // The first tap gives 75,000, 210,000, 300,000. On the phone the same first tap would sort
        // descending.
        QTest::newRow("Doanh thu once: ascending")
            << QList<int>{R} << int(Type::RevenueAsc) << QStringList{"Bánh mì", "Trà đào", "Cà phê sữa"};
        QTest::newRow("twice: descending")
            << QList<int>{R, R} << int(Type::RevenueDesc) << QStringList{"Cà phê sữa", "Trà đào", "Bánh mì"};
        QTest::newRow("three times: ascending")
            << QList<int>{R, R, R} << int(Type::RevenueAsc) << QStringList{"Bánh mì", "Trà đào", "Cà phê sữa"};
        // Revenue is ascending after its third tap, and the product column still starts ascending:
        // the alternation belongs to one column and is not carried over to the next.
        QTest::newRow("then Sản phẩm: names ascending")
            << QList<int>{R, R, R, P} << int(Type::NameAsc) << QStringList{"Bánh mì", "Cà phê sữa", "Trà đào"};
        QTest::newRow("Sản phẩm twice: names descending")
            << QList<int>{P, P} << int(Type::NameDesc) << QStringList{"Trà đào", "Cà phê sữa", "Bánh mì"};
    }
    void profitWideSort()
    {
        QFETCH(QList<int>, taps);
        QFETCH(int, type);
        QFETCH(QStringList, names);
        // The session's device and the controller's wide flag are set separately, so a test of the
        // wide table has to set both.
        s->login(ReportSession::kDesktop);
        s->answer(ReportSession::kProfit, ReportSession::cafeProfit());
        auto c = profit(true);
        s->waitAsked(ReportSession::kProfit, 1);
        for (int t : taps)
            c->tapWideColumn(t);
        QCOMPARE(c->sortTypeValue(), type);
        QCOMPARE(column(c->wideRowsModel(), "name"), names);
        // The numbers follow the place in the sorted table and not the product, so they read 1, 2,
        // 3 after any of these sorts.
        QCOMPARE(column(c->wideRowsModel(), "no"), (QStringList{"1", "2", "3"}));
        close(c);
    }

    // The wide figures: quantities without decimals, grouped; money in the full form.
    void profitWideFigures()
    {
        s->login(ReportSession::kDesktop);
        // The figures cover rounding up (2.6 shows as 3), grouping (1234 as 1,234), zero money
        // ("--") and a negative amount, which keeps its sign. The lines' profits add up to
        // 2,425,000 while the answer's total says 0, so the "--" in the totals shows that the
        // total is taken from the answer and not summed up.
        s->answer(ReportSession::kProfit,
            ReportSession::profit(QJsonArray{ReportSession::line(1, "Cà phê sữa", "Ly", 2.6, 0, 2450000),
                                      ReportSession::line(2, "Bánh mì", "Cái", 1234, 1500000, -25000)},
                1236.6, 1500000, 0));
        auto c = profit(true);
        s->waitAsked(ReportSession::kProfit, 1);
        QCOMPARE(column(c->wideRowsModel(), "quantity"), (QStringList{"3", "1,234"}));
        QCOMPARE(column(c->wideRowsModel(), "revenue"), (QStringList{"--", "1,500,000  ₫"}));
        QCOMPARE(column(c->wideRowsModel(), "profit"), (QStringList{"2,450,000  ₫", "-25,000  ₫"}));
        QVERIFY(c->hasWideTotal());
        // The wide table puts the label in the number column and leaves the name empty, while the
        // phone line carries the label as its name.
        QCOMPARE(c->wideTotal().value("no").toString(), QStringLiteral("Tổng cộng"));
        QCOMPARE(c->wideTotal().value("name").toString(), QString());
        QCOMPARE(c->wideTotal().value("quantity").toString(), QStringLiteral("1,237"));
        QCOMPARE(c->wideTotal().value("profit").toString(), QStringLiteral("--"));
        // Each table row is a map with a list of cells, and each cell is a map with its value.
        // Cell 0 is the number, so the name is cell 1.
        const QVariantList rows = c->wideTableRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1).toMap().value("cells").toList().at(1).toMap().value("value").toString(),
            QStringLiteral("Bánh mì"));
        close(c);
    }

    // A refused reload keeps the lines of the same period; before any answer nothing shows.
    void profitRefusalKeepsWhatIsShown()
    {
        // The case runs through three requests: refused with nothing shown, answered with three
        // lines, then refused with those lines on show.
        s->login();
        s->refuse(ReportSession::kProfit);
        auto c = profit(false);
        s->waitAsked(ReportSession::kProfit, 1);
        QVERIFY(!c->hasTotal());
        QCOMPARE(c->rowsModel()->count(), 0);
        // A refusal has to end the loading state as well, although it brings no lines.
        QVERIFY(!c->isLoading());
        s->answer(ReportSession::kProfit, ReportSession::cafeProfit(), 1);
        c->reload();
        s->waitAsked(ReportSession::kProfit, 2);
        QCOMPARE(c->rowsModel()->count(), 3);
        s->refuse(ReportSession::kProfit);
        c->reload();
        s->waitAsked(ReportSession::kProfit, 3);
        // The period is unchanged, so the old lines are still right for it and stay.
        QCOMPARE(c->rowsModel()->count(), 3);
        QVERIFY(!c->isLoading());
        close(c);
    }

    // The ranking asked for (type 0 by revenue, 1 by quantity) and the list in the answer's order.
    void hotSalesRanking_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("type");
        QTest::newRow("by revenue") << 0 << "0";
        QTest::newRow("by quantity") << 1 << "1";
    }
    void hotSalesRanking()
    {
        QFETCH(int, order);
        QFETCH(QString, type);
        s->login();
        // A hot-selling product gives its amount before its quantity, the reverse of a profit
        // line. The two answers hold the same products: coffee leads with 300,000 in revenue,
        // bread with 1,500 in quantity, and bread has a null unit.
        const QJsonObject byRevenue{{"detail",
            QJsonArray{ReportSession::hotProduct(1, "Cà phê sữa", "Ly", 300000, 12),
                ReportSession::hotProduct(2, "Bánh mì", QJsonValue::Null, 75000, 1500)}}};
        const QJsonObject byQuantity{{"detail",
            QJsonArray{ReportSession::hotProduct(2, "Bánh mì", QJsonValue::Null, 75000, 1500),
                ReportSession::hotProduct(1, "Cà phê sữa", "Ly", 300000, 12)}}};
        // The controller starts with the ranking by revenue in both data rows, so the first answer
        // is the same for both.
        s->answer(ReportSession::kHotSales, byRevenue, 1);
        auto c = std::make_unique<ProductHotSalesController>(ReportSession::period());
        new QAbstractItemModelTester(c->rowsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest, c.get());
        c->onInit();
        s->waitAsked(ReportSession::kHotSales, 1);
        QCOMPARE(c->orderValue(), 0);
        QCOMPARE(server.requestsTo(ReportSession::kHotSales).last().queryValue("type"), QStringLiteral("0"));
        QCOMPARE(server.requestsTo(ReportSession::kHotSales).last().queryKeys(),
            (QStringList{"comId", "fromDate", "toDate", "type"}));
        // In the row "by revenue" this answer has to stay unused. If choosing the selected ranking
        // did ask, the request count would be 2 and the list would turn round.
        s->answer(ReportSession::kHotSales, byQuantity, 1);
        c->setOrder(order);
        // Choosing the selected ranking sends nothing, so waiting for a second request would be in
        // vain; that row waits for the session to be idle instead.
        if (order == 1)
            s->waitAsked(ReportSession::kHotSales, 2);
        else
            s->waitIdle();
        // Choosing the selected ranking asks nothing.
        QCOMPARE(server.requestsTo(ReportSession::kHotSales).size(), order == 1 ? 2 : 1);
        QCOMPARE(server.requestsTo(ReportSession::kHotSales).last().queryValue("type"), type);
        const QStringList names
            = order == 1 ? QStringList{"Bánh mì", "Cà phê sữa"} : QStringList{"Cà phê sữa", "Bánh mì"};
        QCOMPARE(column(c->rowsModel(), "name"), names);
        // A product without a unit keeps its empty brackets' text; 1500 is written grouped.
        const int bread = order == 1 ? 0 : 1;
        // The null unit reads as an empty string. Bread is row 0 or 1 depending on the ranking, so
        // 1 - bread is the coffee row.
        QCOMPARE(c->rowsModel()->get(bread).value("unitName").toString(), QString());
        QCOMPARE(c->rowsModel()->get(bread).value("quantity").toString(), QStringLiteral("1,500"));
        QCOMPARE(c->rowsModel()->get(1 - bread).value("amount").toString(), QStringLiteral("300,000"));
        QVERIFY(c->hasData());
        close(c);
    }

    // The period drop-down: the seven presets, today's preset selected, a range picked by hand
    // selects none (the hint shows), and a choice becomes the report period.
    void periodChoices()
    {
        // The controller is not started with onInit() here, as only the choice of the period
        // matters. The answer is set for any request the changes of period may send.
        s->login();
        s->answer(ReportSession::kHotSales, QJsonObject{{"detail", QJsonArray{}}});
        auto c = std::make_unique<ProductHotSalesController>(ReportSession::period());
        ReportPeriods periods;
        periods.setController(c.get());
        QCOMPARE(periods.names(),
            (QStringList{"Hôm nay", "Tuần này", "Tháng này", "Năm nay", "Hôm qua", "7 ngày trước", "30 ngày trước"}));
        QCOMPARE(periods.selected().toString(), QStringLiteral("Hôm nay"));
        QSignalSpy changed(&periods, &ReportPeriods::changed);
        // A range picked by hand matches no preset, so selected() gives an invalid value. The
        // change has to be announced for the drop-down to drop its old choice.
        c->setDateFilterMode(BaseChartController::hand("01/05/2024", "07/05/2024"));
        QVERIFY(changed.count() > 0);
        QVERIFY(!periods.selected().isValid());
        periods.choose(QStringLiteral("Tháng này"));
        QCOMPARE(periods.selected().toString(), QStringLiteral("Tháng này"));
        // The preset covers the whole calendar month, up to 31 May, and does not stop at the
        // session's day, 7 May.
        QCOMPARE(ReportSession::period().params().fromDate, QStringLiteral("2024-05-01"));
        QCOMPARE(ReportSession::period().params().toDate, QStringLiteral("2024-05-31"));
        s->waitIdle();
        close(c);
    }

    // A product's name and unit go into the phone row's styled text: markup in them stays text.
    void hotSalesRowEscapesMarkup()
    {
        // The row is built by a static function from a product alone, so no session or request is
        // needed.
        ProductHotSalesStats p;
        p.name = QStringLiteral("<b>Cà phê</b> & sữa");
        p.unitName = QStringLiteral("<i>Ly</i>");
        p.totalAmount = 1500000;
        p.totalQuantity = 1500;
        const HotSalesRow r = ProductHotSalesController::row(p, 1);
        // The ampersand is escaped once: "<b>" becomes "&lt;b&gt;" and not "&amp;lt;b&amp;gt;".
        // The plain name beside it stays unescaped for places that do not read markup.
        QCOMPARE(r.nameHtml, QStringLiteral("&lt;b&gt;Cà phê&lt;/b&gt; &amp; sữa"));
        QCOMPARE(r.unitNameHtml, QStringLiteral("&lt;i&gt;Ly&lt;/i&gt;"));
        QCOMPARE(r.name, p.name);
        QCOMPARE(r.amount, QStringLiteral("1,500,000"));
        // The short form counts in millions: 1,500,000 becomes 1.5Tr, while the full form keeps
        // all its digits.
        QCOMPARE(r.amountShort, QStringLiteral("1.5Tr"));
        QCOMPARE(r.quantity, QStringLiteral("1,500"));
    }

    // Two quick changes: only the last one's answer shows, though the first answers last.
    void hotSalesShowsOnlyTheLastChoice()
    {
        s->login();
        s->answer(ReportSession::kHotSales, QJsonObject{{"detail", QJsonArray{}}}, 1);
        auto c = std::make_unique<ProductHotSalesController>(ReportSession::period());
        c->onInit();
        s->waitAsked(ReportSession::kHotSales, 1);
        // An answer with an empty list counts as no data.
        QVERIFY(!c->hasData());
        // This answer is held back for 600 ms, so it lands well after the answer to the next
        // choice.
        s->answer(ReportSession::kHotSales,
            QJsonObject{{"detail", QJsonArray{ReportSession::hotProduct(9, "Cũ", "Ly", 1, 1)}}}, 1, 600);
        c->setOrder(1);
        // The pause lets the first change send its request and take the slow answer before the
        // quick one is set; without it the two answers could go to the wrong requests.
        QTest::qWait(50);
        s->answer(ReportSession::kHotSales,
            QJsonObject{{"detail", QJsonArray{ReportSession::hotProduct(1, "Mới", "Ly", 2, 2)}}}, 1);
        c->setOrder(0);
        // The wait is longer than the 600 ms delay, so the late answer has had its time to arrive.
        // A shorter one would pass without testing that it is dropped.
        QTest::qWait(900);
        s->waitIdle();
        QCOMPARE(column(c->rowsModel(), "name"), (QStringList{"Mới"}));
        QCOMPARE(c->orderValue(), 0);
        QVERIFY(!c->isLoading());
        close(c);
    }

    // Phone pages of 10, wide pages of 20: the first page, a pull-up appends the next page, a
    // pull-down asks the first again and replaces the list.
    void inventoryPages_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("size");
        QTest::newRow("phone") << false << 10;
        QTest::newRow("desktop") << true << 20;
    }
    void inventoryPages()
    {
        QFETCH(bool, wide);
        QFETCH(int, size);
        // The device and the wide flag have to agree. The page size of 10 or 20 is checked in the
        // request as well as in the number of lines.
        s->login(wide ? ReportSession::kDesktop : ReportSession::kPhone);
        s->answer(ReportSession::kInventory, ReportSession::stockPage(1, size), 1);
        auto c = std::make_unique<InventoryCommonStatsController>(wide, ReportSession::period());
        new QAbstractItemModelTester(c->itemsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest, c.get());
        QVERIFY(!c->hasData());
        // Before the first answer the value reads "--" and not 0.
        QCOMPARE(c->valueShort(), QStringLiteral("--"));
        c->onInit();
        s->waitAsked(ReportSession::kInventory, 1);
        auto asked = server.requestsTo(ReportSession::kInventory).last();
        QCOMPARE(asked.queryKeys(), (QStringList{"comId", "keyword", "fromDate", "toDate", "page", "size"}));
        // The first page has number 0.
        QCOMPARE(asked.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(asked.queryValue("size"), QString::number(size));
        QCOMPARE(c->itemsModel()->count(), size);
        // The short form rounds to one decimal: 15,250,000 is 15.25 million and shows as 15.3Tr.
        QCOMPARE(c->valueShort(), QStringLiteral("15.3Tr"));
        QCOMPARE(c->valueFull(), QStringLiteral("15,250,000  ₫"));
        QCOMPARE(c->onHandShort(), QStringLiteral("1.5K"));

        s->answer(ReportSession::kInventory, ReportSession::stockPage(size + 1, 3), 1);
        c->onLoadMore();
        s->waitAsked(ReportSession::kInventory, 2);
        QCOMPARE(server.requestsTo(ReportSession::kInventory).last().queryValue("page"), QStringLiteral("1"));
        // The second page brings only 3 lines, so the list has 13 on the phone and 23 on the
        // desktop.
        QCOMPARE(c->itemsModel()->count(), size + 3);
        // Numbering runs on across pages: the first appended line has index 10 on the phone and
        // shows 11.
        QCOMPARE(c->itemsModel()->get(size).value("no").toString(), QString::number(size + 1));
        QVERIFY(!c->loadingMore());

        s->answer(ReportSession::kInventory, ReportSession::stockPage(1, 2), 1);
        c->onRefresh();
        s->waitAsked(ReportSession::kInventory, 3);
        QCOMPARE(server.requestsTo(ReportSession::kInventory).last().queryValue("page"), QStringLiteral("0"));
        // Two lines show that the pull-down replaced the list; appending would give 15 on the
        // phone.
        QCOMPARE(c->itemsModel()->count(), 2);
        QVERIFY(!c->refreshing());
        QVERIFY(!c->isLoading());
        close(c);
    }

    // A stock row: the quantity cut towards zero, the value in the full form ("--" for 0).
    void inventoryRow_data()
    {
        QTest::addColumn<double>("onHand");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("quantityText");
        QTest::addColumn<QString>("valueText");
        // 12.7 and 12.75 both give 12, so the decimals are cut and not rounded, unlike in the wide
        // profit table, where 2.6 shows as 3.
        QTest::newRow("12.7") << 12.7 << 250000.0 << "12"
                              << "250,000  ₫";
        QTest::newRow("12.75") << 12.75 << 1.0 << "12"
                               << "1  ₫";
        // Cutting -0.5 leaves plain "0" without a minus sign.
        QTest::newRow("-0.5") << -0.5 << 0.0 << "0"
                              << "--";
        // Cutting towards zero gives -2, where rounding down or to the nearest would give -3.
        QTest::newRow("-2.9") << -2.9 << -1500.0 << "-2"
                              << "-1,500  ₫";
    }
    void inventoryRow()
    {
        QFETCH(double, onHand);
        QFETCH(double, value);
        QFETCH(QString, quantityText);
        QFETCH(QString, valueText);
        ReportInventoryCommonStatsDetail d;
        d.code2 = QStringLiteral("SP001");
        d.name = QStringLiteral("Cà phê");
        d.toOnHand = onHand;
        d.toValue = value;
        // The second argument is the number shown in the row, and it is used as passed.
        const InventoryRow r = InventoryCommonStatsController::row(d, 4);
        QCOMPARE(r.no, QStringLiteral("4"));
        QCOMPARE(r.onHand, quantityText);
        QCOMPARE(r.value, valueText);
    }

    // A new period after three pull-ups asks the first page and replaces the list.
    void inventoryNewPeriodStartsAgain()
    {
        s->login();
        // The count of 4 covers the first page and the three pull-ups, each with 10 lines, which
        // makes the 40 checked below.
        s->answer(ReportSession::kInventory, ReportSession::stockPage(1, 10), 4);
        auto c = std::make_unique<InventoryCommonStatsController>(false, ReportSession::period());
        c->onInit();
        s->waitAsked(ReportSession::kInventory, 1);
        for (int i = 0; i < 3; ++i) {
            c->onLoadMore();
            // Each pull-up is waited for before the next, so that three separate pages are asked;
            // the totals awaited are 2, 3 and 4.
            s->waitAsked(ReportSession::kInventory, 2 + i);
        }
        QCOMPARE(c->page(), 3);
        QCOMPARE(c->itemsModel()->count(), 40);
        // Set before the period changes, since the change sends the fifth request by itself.
        s->answer(ReportSession::kInventory, ReportSession::stockPage(100, 4), 1);
        ReportSession::period().setDateFilterMode(DateFilterModel(QString(), "01/05/2024", "07/05/2024"));
        s->waitAsked(ReportSession::kInventory, 5);
        const auto asked = server.requestsTo(ReportSession::kInventory).last();
        QCOMPARE(asked.queryValue("page"), QStringLiteral("0"));
        QCOMPARE(asked.queryValue("fromDate"), QStringLiteral("2024-05-01"));
        // Four lines and not 44: the pages of the old period are gone, and the page count starts
        // again from 0.
        QCOMPARE(c->itemsModel()->count(), 4);
        QCOMPARE(c->page(), 0);
        close(c);
    }

    // A page that did not arrive is asked again by the next pull-up (no page skipped); a pull-up
    // answer that lands after a pull-down is dropped.
    void inventoryFailedPageIsAskedAgain()
    {
        s->login();
        s->answer(ReportSession::kInventory, ReportSession::stockPage(1, 10), 1);
        auto c = std::make_unique<InventoryCommonStatsController>(false, ReportSession::period());
        c->onInit();
        s->waitAsked(ReportSession::kInventory, 1);
        s->refuse(ReportSession::kInventory);
        c->onLoadMore();
        s->waitAsked(ReportSession::kInventory, 2);
        // The page number moves on only when a page has arrived. It stays at 0 after the refusal,
        // so the next pull-up asks page 1 again, as checked below.
        QCOMPARE(c->page(), 0);
        QCOMPARE(c->itemsModel()->count(), 10);
        // Held back for 500 ms, so the pull-down overtakes it. The short pause after the pull-up
        // lets its request take this answer before the one for the pull-down is set.
        s->answer(ReportSession::kInventory, ReportSession::stockPage(11, 10), 1, 500);
        c->onLoadMore();
        QTest::qWait(50);
        QCOMPARE(server.requestsTo(ReportSession::kInventory).last().queryValue("page"), QStringLiteral("1"));
        s->answer(ReportSession::kInventory, ReportSession::stockPage(1, 5), 1);
        c->onRefresh();
        // Longer than the 500 ms delay, so the late page has had its time to land before the count
        // is checked.
        QTest::qWait(800);
        s->waitIdle();
        // Only the 5 lines of the pull-down remain; adding the late page would make 15.
        QCOMPARE(c->itemsModel()->count(), 5);
        // The loading flag has to be cleared even though the pull-up's answer was dropped.
        QVERIFY(!c->loadingMore());
        close(c);
    }
};

QTEST_MAIN(TestReportSections)
#include "tst_reportsections.moc"
