// The report repository over the in-process stand-in: each call's path and its query in the
// record's key order (an unset value as the bare key), what the answers read as, a refusal as it
// came, an answer without data, an unreadable answer as none, and no answer as the empty failed
// envelope.
#include "repository/reportrepository.h"

#include "billendpoints.h"
#include "controller/basegetxcontroller.h"
#include "script.h"
#include "storetestsession.h"
#include "testjson.h"

#include <QJsonArray>
#include <QTest>

using namespace qorv;
using namespace qorv::report;
using namespace qorv::test;
using backend::Script;

namespace {
// init() enters this store, and the expected queries below spell it out as comId=101, so the
// constant and those strings have to change together.
constexpr qint64 kCafe = 101;
// The type is left unset, which the queries show as a bare "type" key. A test that needs a
// grouping copies this request and sets the type on the copy.
const ReportParamsRequest kMay{kCafe, QStringLiteral("2026-05-01"), QStringLiteral("2026-05-31"), std::nullopt};
} // namespace

class TestReportRepository : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // The three pointers build on one another: the repository is handed the owner's raw pointer,
    // and the owner is started inside the entered store. init() fills them in this order and
    // cleanup() empties them in reverse.
    std::unique_ptr<StoreTestSession> session;
    ClosingPtr<BaseGetxController> owner;
    std::unique_ptr<ReportRepository> repo;

    /// The query of the last request to `path`, as sent.
    [[nodiscard]] QString lastQuery(const QString &path) const
    {
        // last() on an empty list is not allowed, so a path that was not asked reads as "(none)",
        // and the comparison then fails with a readable text. The fully encoded form keeps percent
        // escapes as they are instead of turning them back into characters.
        const auto sent = server.requestsTo(path);
        return sent.isEmpty() ? QStringLiteral("(none)") : sent.last().query.query(QUrl::FullyEncoded);
    }
    // Stores one bill with a single line of product 11. The bill's total comes from the same
    // quantity and price as its line, so figures per bill and per product agree: 2 at 25000 gives
    // a total of 50000.
    void sell(const QString &billDate, double quantity, double price)
    {
        // The blank bill supplies the fields that are not set here; each insert replaces the blank
        // value under the same key.
        QJsonObject fields = backend::BillEndpoints::blankBill();
        fields.insert(QStringLiteral("products"), QJsonArray{backend::BillEndpoints::blankLine(11, quantity, price)});
        fields.insert(QStringLiteral("totalAmount"), quantity * price);
        fields.insert(QStringLiteral("status"), 1);
        fields.insert(QStringLiteral("billDate"), billDate);
        backend::BillEndpoints::seed(server.store(), kCafe, 1, fields);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(StoreTestSession::startCase(server)); }
    // Qt Test runs this before each data row as well as before each plain test, so a row starts
    // with its own session, owner and repository. Only the server object is shared by the whole
    // case.
    void init()
    {
        session = std::make_unique<StoreTestSession>(server, StoreTestSession::Time::Real);
        session->enterStore(kCafe, QStringLiteral("minhkhoa"));
        owner.reset(new BaseGetxController());
        owner->onInit();
        repo = std::make_unique<ReportRepository>(owner.get());
    }
    void cleanup()
    {
        // The repository goes first because it was built on the owner's raw pointer, and the owner
        // goes before the session it was started in.
        repo.reset();
        owner.reset();
        session.reset();
    }

    // The query column is compared as one string, so the order of the keys counts as much as their
    // values. The call column is a tag that the test function turns into the matching repository
    // call.
    void everyCallSendsItsQueryInOrder_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        // The final "type" has no equals sign: kMay carries no type, yet the key is still sent.
        const QString may = QStringLiteral("comId=101&fromDate=2026-05-01&toDate=2026-05-31&type");
        QTest::newRow("revenue") << "revenue" << ReportRepository::kRevenue << may;
        QTest::newRow("bills") << "bill" << ReportRepository::kBill << may;
        QTest::newRow("invoices") << "invoice" << ReportRepository::kInvoice << may;
        QTest::newRow("by product") << "byProduct" << ReportRepository::kRevenueByProduct << may;
        QTest::newRow("stock") << "stock" << ReportRepository::kStock << may;
        QTest::newRow("profit") << "profit" << ReportRepository::kProductProfit << may;
        // The period part is the same kMay without a type; the ranking supplies it, and
        // quantityDesc goes out as 1.
        QTest::newRow("hot sales by quantity")
            << "hotSales" << ReportRepository::kHotSales
            << QStringLiteral("comId=101&fromDate=2026-05-01&toDate=2026-05-31&type=1");
        // This call takes no keyword here, and its key is still sent bare, between the store and
        // the dates. Page and size go out exactly as passed, and there is no type key.
        QTest::newRow("inventory, page 3 on a phone")
            << "inventory" << ReportRepository::kInventory
            << QStringLiteral("comId=101&keyword&fromDate=2026-05-01&toDate=2026-05-31&page=3&size=10");
    }
    void everyCallSendsItsQueryInOrder()
    {
        QFETCH(QString, call);
        QFETCH(QString, path);
        QFETCH(QString, query);
        // The answers carry different data types, so only the status they share is taken out of
        // the branches. The last branch takes whatever tag is left, so a new row needs a branch of
        // its own or it would run the inventory call.
        bool status = false;
        if (call == QLatin1String("revenue"))
            status = finish(repo->getRevenue(kMay))->status;
        else if (call == QLatin1String("bill"))
            status = finish(repo->getReportBill(kMay))->status;
        else if (call == QLatin1String("invoice"))
            status = finish(repo->getReportInvoice(kMay))->status;
        else if (call == QLatin1String("byProduct"))
            status = finish(repo->getReportRevenueCostPriceByProduct(kMay))->status;
        else if (call == QLatin1String("stock"))
            status = finish(repo->getStockReport(kMay))->status;
        else if (call == QLatin1String("profit"))
            status = finish(repo->getProductProfitStats(kMay))->status;
        else if (call == QLatin1String("hotSales"))
            status = finish(repo->getProductHotSalesStats({kMay, ProductHotSalesStatsOrder::quantityDesc}))->status;
        else
            status = finish(repo->getInventoryCommonStats(kCafe, kMay.fromDate, kMay.toDate, 3, 10))->status;
        QVERIFY(status);
        const auto sent = server.requestsTo(path);
        // Exactly one request means the call neither repeats itself nor asks the same path twice.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("GET"));
        QCOMPARE(lastQuery(path), query);
    }

    void theFiguresOfTheStoredBills()
    {
        sell(QStringLiteral("2026-05-10 09:00:00"), 2, 25000);
        sell(QStringLiteral("2026-05-31 22:00:00"), 1, 25000); // the to-day to its end
        sell(QStringLiteral("2026-06-01 00:00:00"), 9, 25000); // the day after
        // Type 2 splits the period into days, so May gives 31 entries, including those without a
        // sale.
        ReportParamsRequest byDay = kMay;
        byDay.type = 2;
        const auto revenue = finish(repo->getRevenue(byDay));
        QVERIFY(revenue && revenue->status && revenue->data);
        QCOMPARE(revenue->data->revenue, 75000.0);
        QCOMPARE(revenue->data->detail.size(), 31);
        // Entries count from 0 at 1 May, so index 9 is 10 May, with that day's single bill of
        // 50000.
        QCOMPARE(revenue->data->detail.at(9).revenue, 50000.0);
        QCOMPARE(revenue->data->detail.at(9).fromDate, QStringLiteral("2026-05-10 00:00:00"));
        const auto bills = finish(repo->getReportBill(kMay));
        QVERIFY(bills && bills->data);
        QCOMPARE(bills->data->allCount, 2);
        QCOMPARE(bills->data->comId, kCafe);
        const auto byProduct = finish(repo->getReportRevenueCostPriceByProduct(kMay));
        QVERIFY(byProduct && byProduct->data);
        // Both May bills sell product 11, so they merge into one line of 3 units and 75000.
        QCOMPARE(byProduct->data->details.size(), 1);
        QCOMPARE(byProduct->data->details.first().revenueInt(), qint64(75000));
        QCOMPARE(byProduct->data->details.first().quantityInt(), qint64(3));
        const auto hot = finish(repo->getProductHotSalesStats({kMay, ProductHotSalesStatsOrder::revenueDesc}));
        QVERIFY(hot && hot->data);
        // The data of this call is the list of products itself, not an object around it.
        QCOMPARE(hot->data->size(), 1);
        QCOMPARE(hot->data->first().id, 11);
        QCOMPARE(hot->data->first().totalAmount, 75000.0);
        const auto profit = finish(repo->getProductProfitStats(kMay));
        QVERIFY(profit && profit->data);
        QCOMPARE(profit->data->totalRevenue, 75000.0);
        QCOMPARE(profit->data->fromDay(), QDate(2026, 5, 1));
        const auto stock = finish(repo->getStockReport(kMay));
        QVERIFY(stock && stock->data);
        QVERIFY(!stock->data->details.isEmpty());
        const auto inventory = finish(repo->getInventoryCommonStats(kCafe, kMay.fromDate, kMay.toDate, 0, 20));
        QVERIFY(inventory && inventory->data);
        QVERIFY(inventory->data->detail.size() <= 20);
        QCOMPARE(inventory->data->comId, kCafe);
    }

    // Two answers that look alike stay distinct: data without a detail list reads as a present but
    // empty list, while an answer without data leaves the data unset. Both keep the status true.
    void hotSalesWithoutDetailIsAnEmptyList()
    {
        server.addScript(Script::on("GET", ReportRepository::kHotSales)
                             .json(QJsonObject{{"status", true}, {"data", QJsonObject{{"comId", 101}}}}));
        const auto answer = finish(repo->getProductHotSalesStats({kMay, ProductHotSalesStatsOrder::revenueDesc}));
        QVERIFY(answer);
        QVERIFY(answer->status);
        QVERIFY(answer->data);
        QVERIFY(answer->data->isEmpty());
        server.addScript(Script::on("GET", ReportRepository::kHotSales).json(QJsonObject{{"status", true}}));
        const auto none = finish(repo->getProductHotSalesStats({kMay, ProductHotSalesStatsOrder::revenueDesc}));
        QVERIFY(none && none->status);
        QVERIFY(!none->data);
    }

    // A refusal still yields an envelope, with its reason and messages unchanged and only the data
    // unset. A caller can therefore show the back-end's own words.
    void aRefusalComesAsItCame()
    {
        server.addScript(Script::on("GET", ReportRepository::kBill)
                             .json(QJsonObject{{"status", false}, {"reason", "Không có quyền"},
                                 {"message", QJsonArray{QJsonObject{{"code", "E1"}, {"message", "Từ chối"}}}}}));
        const auto answer = finish(repo->getReportBill(kMay));
        QVERIFY(answer);
        QVERIFY(!answer->status);
        QCOMPARE(answer->reason, QStringLiteral("Không có quyền"));
        QCOMPARE(answer->firstMessage(), QStringLiteral("Từ chối"));
        QVERIFY(!answer->data);
        // Another store's query is refused by the back-end.
        const auto other = finish(repo->getReportBill({102, kMay.fromDate, kMay.toDate, std::nullopt}));
        // The envelope itself is checked first: a refused store is an answer with a false status,
        // not a missing one.
        QVERIFY(other && !other->status && !other->data);
    }

    // Each body is well-formed JSON with a true status, so the failure lies in reading the fields
    // into the report's record.
    void anUnreadableAnswerIsNone_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("bill counts without the store")
            << ReportRepository::kBill << J("{'status':true,'data':{'fromDate':'a','toDate':'b','createTime':'c'}}");
        // One detail line that does not read spoils the whole answer; the line is not skipped or
        // counted as zero.
        QTest::newRow("a figure that is no whole number")
            << ReportRepository::kRevenueByProduct
            << J("{'status':true,'data':{'comId':1,'fromDate':'a','toDate':'b','details':[{'productCode':'A',"
                 "'quantity':'ba'}]}}");
        QTest::newRow("profit days that do not read")
            << ReportRepository::kProductProfit
            << J("{'status':true,'data':{'comId':1,'fromDate':'x','toDate':'y','totalQuantity':1,'totalRevenue':1,"
                 "'totalProfit':1,'detail':[]}}");
        QTest::newRow("a hot-selling line without its name")
            << ReportRepository::kHotSales
            << J("{'status':true,'data':{'detail':[{'id':1,'totalAmount':1,'totalQuantity':1}]}}");
        QTest::newRow("an inventory page without its lines")
            << ReportRepository::kInventory << J("{'status':true,'data':{'comId':1,'toOnHand':1,'toValue':1}}");
    }
    // Here the result itself has to be empty. That is stricter than a false status: a refusal or a
    // lost connection still gives an envelope.
    void anUnreadableAnswerIsNone()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        server.addScript(Script::on("GET", path).json(body));
        // The path alone picks the call, and the final branch takes the inventory path, so a row
        // for another report needs its own branch.
        if (path == ReportRepository::kBill)
            QVERIFY(!finish(repo->getReportBill(kMay)));
        else if (path == ReportRepository::kRevenueByProduct)
            QVERIFY(!finish(repo->getReportRevenueCostPriceByProduct(kMay)));
        else if (path == ReportRepository::kProductProfit)
            QVERIFY(!finish(repo->getProductProfitStats(kMay)));
        else if (path == ReportRepository::kHotSales)
            QVERIFY(!finish(repo->getProductHotSalesStats({kMay, ProductHotSalesStatsOrder::revenueDesc})));
        else
            QVERIFY(!finish(repo->getInventoryCommonStats(kCafe, kMay.fromDate, kMay.toDate, 0, 10)));
    }

    // Without an answer to read, the caller gets an envelope with a false status and no reason,
    // messages or data. It can be told from a refusal by the empty reason, and from an unreadable
    // record by being there at all.
    void noAnswerIsTheEmptyFailedEnvelope()
    {
        // The fault stays in force for later requests too, so a repeated attempt would not get a
        // good answer instead.
        server.addScript(Script::on("GET", ReportRepository::kRevenue).fault(backend::Fault::DropConnection).always());
        const auto answer = finish(repo->getRevenue(kMay));
        QVERIFY(answer);
        QVERIFY(!answer->status);
        QVERIFY(answer->reason.isEmpty());
        QVERIFY(answer->message.isEmpty());
        QVERIFY(!answer->data);
        // Text that is not JSON at all is treated like a dropped connection, unlike the
        // well-formed bodies above whose fields do not fit.
        server.addScript(Script::on("GET", ReportRepository::kInventory).fault(backend::Fault::MalformedJson).always());
        const auto page = finish(repo->getInventoryCommonStats(kCafe, kMay.fromDate, kMay.toDate, 0, 10));
        QVERIFY(page && !page->status && !page->data);
    }
};

// The class with Q_OBJECT lives in this source file, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestReportRepository)
#include "tst_reportrepository.moc"
