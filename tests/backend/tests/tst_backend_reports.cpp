// The report endpoints: figures computed from the bills the stand-in holds for the store and the
// days asked (the to-day to its last second), revenue and profit by month, day and hour, the
// bill and invoice counts, the product rankings, the stock pages, and the refusals of another
// store's query and of days that do not read.
#include "backendclient.h"
#include "billendpoints.h"
#include "productendpoints.h"
#include "standinbackend.h"

#include <QJsonArray>
#include <QTest>
#include <QUrlQuery>

using namespace qorv::backend;

namespace {
const QString kRevenue = QStringLiteral("/api/client/page/home/revenue-common-stats");
const QString kBills = QStringLiteral("/api/client/page/home/bill-common-stats");
const QString kInvoices = QStringLiteral("/api/client/page/home/invoice-common-stats");
const QString kHotSales = QStringLiteral("/api/client/page/report/product-hot-sales-stats");
const QString kByProduct = QStringLiteral("/api/client/page/report/revenue-cost-price-by-product");
const QString kStock = QStringLiteral("/api/client/page/report/general-input-output-inventory");
const QString kInventory = QStringLiteral("/api/client/page/report/inventory-common-stats-v2");
const QString kProfit = QStringLiteral("/api/client/page/report/product-profit-stats");
// The store the client logs in to and the default of the helpers; 102 stands for another store in
// the tests that must keep the two apart.
constexpr qint64 kCafe = 101;

// Builds the query the reports share. The days go in unchecked, which lets refusals_data() send an
// unreadable day or a reversed range.
QUrlQuery range(const QString &from, const QString &to, std::optional<int> type = std::nullopt, qint64 comId = kCafe)
{
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("comId"), QString::number(comId));
    q.addQueryItem(QStringLiteral("fromDate"), from);
    q.addQueryItem(QStringLiteral("toDate"), to);
    // This tests whether a type was given, not its value, so type 0 is still sent as "type=0",
    // which the hot sales test needs. With no type the bare key is appended to the query text:
    // comId=101&fromDate=2026-05-01&toDate=2026-05-31&type.
    if (type)
        q.addQueryItem(QStringLiteral("type"), QString::number(*type));
    else
        q.setQuery(q.query() + QStringLiteral("&type"));
    return q;
}
} // namespace

// One server and one client serve all the tests. The helpers sit outside the private slots because
// QtTest runs every private slot it finds as a test, apart from its own init and _data names.
class TestBackendReports : public QObject
{
    Q_OBJECT

    StandInBackend server;
    // Created in initTestCase(), once the server is started, because it needs the server's
    // address.
    std::unique_ptr<BackendClient> client;

    /// A bill of the café on `billDate` ("yyyy-MM-dd HH:mm:ss") in `status`, selling `lines`
    /// ({unit id, quantity, unit price}); its total is the lines' sum.
    void bill(const QString &billDate, int status, const QList<std::tuple<qint64, double, double>> &lines)
    {
        QJsonObject fields = BillEndpoints::blankBill();
        QJsonArray products;
        double total = 0;
        for (const auto &[unit, quantity, price] : lines) {
            QJsonObject line = BillEndpoints::blankLine(unit, quantity, price);
            // Name and code are made from the unit id, so a line of unit 11 carries "M11" while
            // the product record itself has the code "CF01". The tests use the difference: the
            // revenue by product shows M11, the stock pages CF01.
            line.insert(QStringLiteral("productName"), QStringLiteral("Món %1").arg(unit));
            line.insert(QStringLiteral("productCode"), QStringLiteral("M%1").arg(unit));
            products.append(line);
            // For {11, 1, 25000} and {21, 3, 29000} this gives 25,000 + 87,000 = 112,000.
            total += quantity * price;
        }
        fields.insert(QStringLiteral("products"), products);
        fields.insert(QStringLiteral("totalAmount"), total);
        fields.insert(QStringLiteral("status"), status);
        fields.insert(QStringLiteral("billDate"), billDate);
        // The bill goes straight into the store instead of through an endpoint, so a test can
        // choose its day and status freely.
        BillEndpoints::seed(server.store(), kCafe, 1, fields);
    }
    /// Gives a product unit of the café a purchase price and a stock.
    void price(qint64 unit, double purchasePrice, std::optional<double> stock = std::nullopt)
    {
        Collection *products = server.store().collection(ProductEndpoints::productCollection);
        const auto record = products->get(kCafe, unit);
        // On a missing unit QVERIFY records the failure and returns from this helper only; init()
        // carries on with its next line.
        QVERIFY(record);
        // The whole record is copied and put back, so fields not named here keep their values.
        QJsonObject changed = *record;
        changed.insert(QStringLiteral("purchasePrice"), purchasePrice);
        // Zero is a real stock, as for unit 21 in init(); leaving the argument out keeps the count
        // the record already has.
        if (stock)
            changed.insert(QStringLiteral("inventoryCount"), *stock);
        products->insert(changed);
    }
    // Fetches a report and returns the object under "data". A status other than 200 is only
    // logged, and a missing object comes back empty, with its numbers reading as 0 and its texts
    // as empty, so a failed call surfaces in the caller's comparisons. Tests of the status itself
    // call the client directly.
    QJsonObject data(const QString &path, const QUrlQuery &query)
    {
        const Answer a = client->get(path, query);
        if (a.status != 200)
            qWarning() << path << a.status << a.body;
        const QJsonObject envelope = a.json();
        return envelope.value("data").toObject();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The server must be listening before the client is built from its address.
        QVERIFY(server.start());
        client = std::make_unique<BackendClient>(server.baseUrl());
    }
    void init()
    {
        // The reset comes first: the login, the prices and the bills all have to land in the fresh
        // state.
        server.reset();
        client->setToken(server.login(QStringLiteral("minhkhoa"), kCafe));
        // Cà phê đen (11) costs 10,000 a glass, cà phê sữa (21) 12,000.
        price(11, 10000, 40);
        price(21, 12000, 0);
        // Only status 1 is expected to count as a sale: 50,000 + 112,000 = 162,000 on 10 May and
        // 29,000 in June, 191,000 in all. The open and the cancelled bill are there to show up in
        // the bill counts but not in the revenue.
        bill(QStringLiteral("2026-05-10 08:15:00"), 1, {{11, 2, 25000}});                 // 50,000
        bill(QStringLiteral("2026-05-10 09:40:00"), 1, {{11, 1, 25000}, {21, 3, 29000}}); // 112,000
        bill(QStringLiteral("2026-05-10 23:59:59"), 0, {{21, 1, 29000}});                 // still open
        bill(QStringLiteral("2026-05-11 10:00:00"), 2, {{11, 5, 25000}});                 // cancelled
        bill(QStringLiteral("2026-06-02 12:00:00"), 1, {{21, 1, 29000}});                 // June
    }

    // The type picks the length of a point: 3 an hour, 2 a day, 1 a month. Periods without sales
    // still get a point, hence 24, 31 and 12. The start of a point is written differently for
    // each: a time for hours, day and time for days, a plain day for months.
    void revenueByDayHourAndMonth_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("revenue");
        QTest::addColumn<double>("profit");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("firstFrom");
        // 162,000 sold on 10 May; costs 3 × 10,000 + 3 × 12,000 = 66,000.
        QTest::newRow("one day by hour") << "2026-05-10"
                                         << "2026-05-10" << 3 << 162000.0 << 96000.0 << 24 << "00:00:00";
        QTest::newRow("May by day") << "2026-05-01"
                                    << "2026-05-31" << 2 << 162000.0 << 96000.0 << 31 << "2026-05-01 00:00:00";
        // June's 29,000 less 12,000.
        QTest::newRow("the year by month") << "2026-01-01"
                                           << "2026-12-31" << 1 << 191000.0 << 113000.0 << 12 << "2026-01-01";
        QTest::newRow("the day after: the cancelled bill counts nothing")
            << "2026-05-11"
            << "2026-05-11" << 3 << 0.0 << 0.0 << 24 << "00:00:00";
    }
    void revenueByDayHourAndMonth()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, type);
        QFETCH(double, revenue);
        QFETCH(double, profit);
        QFETCH(int, points);
        QFETCH(QString, firstFrom);
        const QJsonObject d = data(kRevenue, range(from, to, type));
        QCOMPARE(d.value("type").toInt(), type);
        QCOMPARE(d.value("revenue").toDouble(), revenue);
        QCOMPARE(d.value("profit").toDouble(), profit);
        const QJsonArray detail = d.value("detail").toArray();
        // The size is compared before first() is called, since first() on an empty array is not
        // allowed.
        QCOMPARE(detail.size(), points);
        QCOMPARE(detail.first().toObject().value("fromDate").toString(), firstFrom);
        // The points must add up to the total, so no sale may be dropped or counted in two
        // periods. The amounts are whole numbers, which a double adds exactly.
        double sum = 0;
        for (const QJsonValue &p : detail)
            sum += p.toObject().value("revenue").toDouble();
        QCOMPARE(sum, revenue);
    }

    // Checks where a sale lands, which the sums above cannot tell.
    void aPointHoldsItsOwnPeriod()
    {
        const QJsonArray hours = data(kRevenue, range("2026-05-10", "2026-05-10", 3)).value("detail").toArray();
        // With 24 points starting at midnight the index is the hour: the bill of 08:15 is in point
        // 8, that of 09:40 in point 9.
        QCOMPARE(hours.at(8).toObject().value("revenue").toDouble(), 50000.0);
        QCOMPARE(hours.at(9).toObject().value("revenue").toDouble(), 112000.0);
        // One glass of unit 11 at 10,000 and three of unit 21 at 12,000 leave 66,000.
        QCOMPARE(hours.at(9).toObject().value("profit").toDouble(), 112000.0 - 10000 - 36000);
        // A range over May and June gives two points, and the second must span June from its first
        // day to its last.
        const QJsonArray months = data(kRevenue, range("2026-05-01", "2026-06-30", 1)).value("detail").toArray();
        QCOMPARE(months.size(), 2);
        QCOMPARE(months.at(1).toObject().value("fromDate").toString(), QStringLiteral("2026-06-01"));
        QCOMPARE(months.at(1).toObject().value("toDate").toString(), QStringLiteral("2026-06-30"));
        QCOMPARE(months.at(1).toObject().value("revenue").toDouble(), 29000.0);
    }

    // Asks the same day before and after a sale, so the figures have to follow the store as it
    // changes. The seeded June bill is on the 2nd and leaves the 3rd empty; the new one brings 4 ×
    // 25,000.
    void aSaleShowsUpOnItsDay()
    {
        QCOMPARE(data(kRevenue, range("2026-06-03", "2026-06-03", 3)).value("revenue").toDouble(), 0.0);
        bill(QStringLiteral("2026-06-03 18:30:00"), 1, {{11, 4, 25000}});
        QCOMPARE(data(kRevenue, range("2026-06-03", "2026-06-03", 3)).value("revenue").toDouble(), 100000.0);
        QCOMPARE(data(kBills, range("2026-06-03", "2026-06-03")).value("allCount").toInt(), 1);
    }

    // Unlike revenue, the full count takes bills of every status. 10 May has two closed and one
    // open, so 3; adding the 11th brings the cancelled one, so 4. Only the open bill counts as
    // processing.
    void billCounts_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("all");
        QTest::addColumn<int>("processing");
        // The bill at 23:59:59 belongs to the to-day.
        QTest::newRow("10 May") << "2026-05-10"
                                << "2026-05-10" << 3 << 1;
        QTest::newRow("10 and 11 May") << "2026-05-10"
                                       << "2026-05-11" << 4 << 1;
        QTest::newRow("June") << "2026-06-01"
                              << "2026-06-30" << 1 << 0;
        QTest::newRow("a day without bills") << "2026-04-01"
                                             << "2026-04-01" << 0 << 0;
    }
    void billCounts()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, all);
        QFETCH(int, processing);
        const QJsonObject d = data(kBills, range(from, to));
        QCOMPARE(d.value("comId").toInteger(), kCafe);
        // The answer repeats the store and the days in the form they were asked.
        QCOMPARE(d.value("fromDate").toString(), from);
        QCOMPARE(d.value("toDate").toString(), to);
        QCOMPARE(d.value("allCount").toInt(), all);
        QCOMPARE(d.value("processingCount").toInt(), processing);
        QVERIFY(d.value("createTime").isString());
    }

    void invoiceCountsByState()
    {
        // Whatever invoices the stand-in already holds count too: the test adds its own on top.
        Collection *invoices = server.store().collection(QStringLiteral("invoice"));
        // The collection is null when the store has none of that name; the test then adds an empty
        // one to insert into.
        if (!invoices)
            invoices = &server.store().addStateCollection(QStringLiteral("invoice"), QString(), {});
        const QJsonObject before = data(kInvoices, range("2026-05-01", "2026-05-31"));
        // Invoices hold their day as dd/MM/yyyy while the query uses yyyy-MM-dd, so the endpoint
        // has to read both forms to compare them.
        const auto add = [invoices](const QString &day, const QJsonValue &check, qint64 comId = kCafe) {
            invoices->insert(QJsonObject{{"comId", comId}, {"arisingDate", day}, {"taxCheckStatus", check}});
        };
        // Four May invoices of the café, each in a different check state. Three of the states have
        // a count of their own below; the full count takes all four.
        add("10/05/2026", QJsonValue(QJsonValue::Null));
        add("11/05/2026", -1);
        add("12/05/2026", 1);
        add("13/05/2026", -2);
        add("01/06/2026", 1);      // another month
        add("10/05/2026", 1, 102); // another store
        const QJsonObject counts = data(kInvoices, range("2026-05-01", "2026-05-31"));
        // Subtracting the counts taken before leaves only what this test added.
        const auto added = [&](const char *key) { return counts.value(key).toInt() - before.value(key).toInt(); };
        QCOMPARE(added("newCount"), 1);
        QCOMPARE(added("processingCount"), 1);
        QCOMPARE(added("doneCount"), 1);
        QCOMPARE(added("allCount"), 4);
    }

    // Type 0 ranks by revenue, type 1 by quantity.
    void hotSalesByRevenueAndByQuantity()
    {
        // May: đen 3 glasses for 75,000; sữa 3 for 87,000 (the open bill does not count).
        const QJsonArray byRevenue = data(kHotSales, range("2026-05-01", "2026-05-31", 0)).value("detail").toArray();
        QCOMPARE(byRevenue.size(), 2);
        QCOMPARE(byRevenue.at(0).toObject().value("id").toInteger(), 21);
        QCOMPARE(byRevenue.at(0).toObject().value("totalAmount").toDouble(), 87000.0);
        QCOMPARE(byRevenue.at(0).toObject().value("totalQuantity").toDouble(), 3.0);
        QCOMPARE(byRevenue.at(1).toObject().value("totalAmount").toDouble(), 75000.0);
        // Ten cheap glasses make the two rankings differ: unit 11 rises to 13 glasses but only to
        // 85,000, still under the 87,000 of unit 21. It can lead the second list by quantity
        // alone.
        bill(QStringLiteral("2026-05-20 10:00:00"), 1, {{11, 10, 1000}});
        const QJsonArray byQuantity = data(kHotSales, range("2026-05-01", "2026-05-31", 1)).value("detail").toArray();
        QCOMPARE(byQuantity.at(0).toObject().value("id").toInteger(), 11);
        QCOMPARE(byQuantity.at(0).toObject().value("totalQuantity").toDouble(), 13.0);
    }

    // This report sends its figures as texts with a comma between thousands. Reading a JSON number
    // with toString() gives an empty string, so the comparisons fix the kind of value too.
    void revenueCostByProductAsTexts()
    {
        const QJsonObject d = data(kByProduct, range("2026-05-01", "2026-05-31"));
        QCOMPARE(d.value("sumRevenue").toString(), QStringLiteral("162,000"));
        QCOMPARE(d.value("sumQuantity").toString(), QStringLiteral("6"));
        QCOMPARE(d.value("sumProfit").toString(), QStringLiteral("96,000"));
        const QJsonArray details = d.value("details").toArray();
        QCOMPARE(details.size(), 2);
        // Unit 11 comes first although unit 21 sold for more, so these rows are not ranked by
        // revenue. Its profit is 75,000 - 3 × 10,000 = 45,000.
        const QJsonObject den = details.at(0).toObject();
        QCOMPARE(den.value("productCode").toString(), QStringLiteral("M11"));
        QCOMPARE(den.value("revenue").toString(), QStringLiteral("75,000"));
        QCOMPARE(den.value("sumProfit").toString(), QStringLiteral("45,000"));
        QCOMPARE(den.value("inPrice").toString(), QStringLiteral("10,000"));
    }

    void productProfit()
    {
        const QJsonObject d = data(kProfit, range("2026-05-01", "2026-06-30"));
        QCOMPARE(d.value("fromDate").toString(), QStringLiteral("2026-05-01"));
        QCOMPARE(d.value("totalRevenue").toDouble(), 191000.0);
        QCOMPARE(d.value("totalQuantity").toDouble(), 7.0);
        // Over both months three glasses of unit 11 cost 30,000 and four of unit 21 cost 48,000,
        // the fourth being June's.
        QCOMPARE(d.value("totalProfit").toDouble(), 191000.0 - 30000 - 48000);
        const QJsonArray detail = d.value("detail").toArray();
        QCOMPARE(detail.size(), 2);
        QCOMPARE(detail.at(1).toObject().value("id").toInteger(), 21);
        QCOMPARE(detail.at(1).toObject().value("revenue").toDouble(), 116000.0);
        QCOMPARE(detail.at(1).toObject().value("profit").toDouble(), 116000.0 - 48000);
    }

    void stockMovementsAndOnHandPages()
    {
        const QJsonObject stock = data(kStock, range("2026-05-01", "2026-05-31"));
        QJsonObject den;
        // The row is looked up by its code, so its place among the café's other products does not
        // matter.
        for (const QJsonValue &v : stock.value("details").toArray()) {
            if (v.toObject().value("productCode").toString() == QLatin1String("CF01"))
                den = v.toObject();
        }
        QVERIFY(!den.isEmpty());
        QCOMPARE(den.value("owQuantity").toString(), QStringLiteral("3"));
        QCOMPARE(den.value("closingQuantity").toString(), QStringLiteral("40"));
        // The opening stock follows from the other two: 40 on hand at the close plus 3 sold gives
        // 43. The closing amount is 40 × 10,000, at the purchase price.
        QCOMPARE(den.value("openingQuantity").toString(), QStringLiteral("43"));
        QCOMPARE(den.value("closingAmount").toString(), QStringLiteral("400,000"));

        // The lambda is called on the spot to extend the shared query with paging; pages count
        // from 0.
        const QJsonObject first = data(kInventory, [] {
            QUrlQuery q = range("2026-05-01", "2026-05-31", 0);
            q.addQueryItem("page", "0");
            q.addQueryItem("size", "2");
            return q;
        }());
        QCOMPARE(first.value("detail").toArray().size(), 2);
        // Over every product of the café, not only the page.
        double onHand = 0, value = 0;
        // The expected totals are recomputed from the store, leaving toppings out, so they hold
        // whatever other products the café has.
        for (const QJsonObject &p : server.store().collection(ProductEndpoints::productCollection)->records(kCafe)) {
            if (p.value("isTopping").toBool())
                continue;
            onHand += p.value("inventoryCount").toDouble();
            value += p.value("inventoryCount").toDouble() * p.value("purchasePrice").toDouble();
        }
        // Unit 11 alone brings 40; this keeps the comparison below from passing as zero against
        // zero.
        QVERIFY(onHand >= 40);
        QCOMPARE(first.value("toOnHand").toDouble(), onHand);
        QCOMPARE(first.value("toValue").toDouble(), value);
        const QJsonObject row = first.value("detail").toArray().at(0).toObject();
        QCOMPARE(row.value("id").toInteger(), 11);
        QCOMPARE(row.value("code2").toString(), QStringLiteral("CF01"));
        QCOMPARE(row.value("toOnHand").toDouble(), 40.0);
        // The key must be present and hold a JSON null: a missing key reads as undefined, for
        // which isNull() is false.
        QVERIFY(first.value("keyword").isNull());
        const QJsonObject far = data(kInventory, [] {
            QUrlQuery q = range("2026-05-01", "2026-05-31", 0);
            q.addQueryItem("page", "500");
            q.addQueryItem("size", "20");
            return q;
        }());
        QVERIFY(far.value("detail").toArray().isEmpty());
    }

    // Asking for another store is refused inside an HTTP 200 answer, while a query that is
    // malformed or incomplete gets 400. Two queries are written out by hand because range() has no
    // way to leave out comId or to add paging.
    void refusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QUrlQuery>("query");
        QTest::addColumn<int>("status");
        QTest::newRow("another store's figures") << kRevenue << range("2026-05-01", "2026-05-31", 2, 102) << 200;
        QTest::newRow("a day that does not read") << kBills << range("2026-05-01", "31/05/2026") << 400;
        QTest::newRow("days out of order") << kProfit << range("2026-05-31", "2026-05-01") << 400;
        QTest::newRow("no store") << kInvoices << QUrlQuery("fromDate=2026-05-01&toDate=2026-05-31") << 400;
        QTest::newRow("a page size out of bounds")
            << kInventory << QUrlQuery("comId=101&keyword&fromDate=2026-05-01&toDate=2026-05-31&page=0&size=0") << 400;
    }
    void refusals()
    {
        QFETCH(QString, path);
        QFETCH(QUrlQuery, query);
        QFETCH(int, status);
        const Answer a = client->get(path, query);
        QCOMPARE(a.status, status);
        // This is the envelope's own flag, separate from the HTTP status above; it must be false
        // even where that is 200.
        QCOMPARE(a.json().value("status").toBool(), false);
        QVERIFY(!a.json().value("data").isObject());
    }

    // A missing token is refused by the HTTP status itself, unlike another store's figures.
    void withoutTokenNothing()
    {
        client->setToken(QString());
        QCOMPARE(client->get(kRevenue, range("2026-05-10", "2026-05-10", 3)).status, 401);
        client->setToken(server.login(QStringLiteral("minhkhoa"), kCafe));
    }
};

// The guiless main gives the test an event loop for its sockets without needing a display. The moc
// file is included because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestBackendReports)
#include "tst_backend_reports.moc"
