// The report records: the query's keys and their order (an unset type as the bare key), what
// absent and null keys read as, the two ways figures written as texts are read back, the
// answers that cannot be read, the money texts, the revenue chart's grouping and labels and the
// invoice doughnut's shares.
#include "chart/linechartcontroller.h"
#include "chart/piechartcontroller.h"
#include "model/moneyformat.h"
#include "model/producthotsalesstats.h"
#include "model/reportinventorycommonstats.h"
#include "model/reportparamsrequest.h"
#include "model/reportproductprofitstats.h"
#include "model/reportresponse.h"
#include "model/revenuebyproductresponse.h"
#include "model/stockresponse.h"
#include "repository/reportrepository.h"

#include "assets.h"
#include "platform/record/recordio.h"

#include <QJsonDocument>
#include <QTest>

#include "testjson.h"

using namespace qorv;
using namespace qorv::report;

namespace {
// Parses the text and reads a record from its top-level object. Text that is not JSON gives an
// empty object, so it shows up as missing keys and not as a syntax error. The reason for a failure
// goes to error when one is passed.
template<class T> std::optional<T> read(const QByteArray &text, QString *error = nullptr)
{
    return rec::fromJson<T>(QJsonDocument::fromJson(text).object(), error);
}
} // namespace

// Records and static helpers are tested as plain values, without a server or a page. Most tests
// take their cases from the function of the same name ending in "_data", so a new case is usually
// just a new row.
class TestReportRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Loaded once for the whole case; if this fails, Qt Test runs none of the tests below.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }

    void theQueryKeepsItsKeyOrder()
    {
        // The values are given by position: store, from-day, to-day, type. That is also the order
        // expected in both the JSON and the query.
        const ReportParamsRequest params{101, QStringLiteral("2026-05-01"), QStringLiteral("2026-05-31"), std::nullopt};
        // An unset type is written in two ways: as null in the JSON, and in the query as the key
        // alone, without "=".
        QCOMPARE(rec::toJsonText(params), J("{'comId':101,'fromDate':'2026-05-01','toDate':'2026-05-31','type':null}"));
        QCOMPARE(ReportRepository::withQuery(QStringLiteral("/p"), params.toQuery()),
            QStringLiteral("/p?comId=101&fromDate=2026-05-01&toDate=2026-05-31&type"));
        ReportParamsRequest typed = params;
        typed.type = 2;
        QCOMPARE(ReportRepository::withQuery(QStringLiteral("/p"), typed.toQuery()),
            QStringLiteral("/p?comId=101&fromDate=2026-05-01&toDate=2026-05-31&type=2"));
    }

    void aValueStaysInsideItsPair()
    {
        // Query syntax in a value is encoded, never read as another key.
        const ReportParamsRequest odd{7, QStringLiteral("2026-05-01&comId=8"), QStringLiteral("a b+c"), std::nullopt};
        QCOMPARE(ReportRepository::withQuery(QStringLiteral("/p"), odd.toQuery()),
            QStringLiteral("/p?comId=7&fromDate=2026-05-01%26comId%3D8&toDate=a%20b%2Bc&type"));
    }

    void theHotSalesQuerySaysItsRanking_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("type");
        QTest::newRow("by revenue") << int(ProductHotSalesStatsOrder::revenueDesc) << QStringLiteral("type=0");
        QTest::newRow("by quantity") << int(ProductHotSalesStatsOrder::quantityDesc) << QStringLiteral("type=1");
    }
    void theHotSalesQuerySaysItsRanking()
    {
        QFETCH(int, order);
        QFETCH(QString, type);
        // The query's own type (2 here) gives way, in the same fourth place.
        const ProductHotSalesStatsRequestParams params{
            {101, QStringLiteral("2026-05-01"), QStringLiteral("2026-05-31"), 2}, ProductHotSalesStatsOrder(order)};
        QCOMPARE(ReportRepository::withQuery(QStringLiteral("/h"), params.toQuery()),
            QStringLiteral("/h?comId=101&fromDate=2026-05-01&toDate=2026-05-31&") + type);
        // The translation key follows the same number as the query: 0 is the revenue ranking,
        // anything else here the quantity one.
        QCOMPARE(displayNameKey(ProductHotSalesStatsOrder(order)),
            order == 0 ? QStringLiteral("report_product_hot_sales_stats_sort_revenue_desc")
                       : QStringLiteral("report_product_hot_sales_stats_sort_quantity_desc"));
    }

    void absentKeysReadAsTheirDefaults()
    {
        // This answer has no figures, no list and no to-day, and is still readable: figures become
        // 0, the list and the text empty.
        const auto revenue = read<ReportResponse>(J("{'type':2,'fromDate':'2026-05-01'}"));
        QVERIFY(revenue);
        QCOMPARE(revenue->revenue, 0.0);
        QCOMPARE(revenue->profit, 0.0);
        QVERIFY(revenue->detail.isEmpty());
        QCOMPARE(revenue->toDate, QString());
        // A count that is present but null reads as 0, just like an absent figure, and does not
        // disturb the count beside it.
        const auto invoice = read<InvoiceReportResponse>(
            J("{'comId':101,'fromDate':'a','toDate':'b','newCount':null,'doneCount':4,'createTime':'t'}"));
        QVERIFY(invoice);
        QCOMPARE(invoice->newCount, 0);
        QCOMPARE(invoice->doneCount, 4);
        // A point's fromDate may be a time of day alone, as it is for points by hour; it is kept
        // as text, so no date is required.
        const auto point = read<ReportDetailResponse>(J("{'fromDate':'08:00:00','revenue':1500.5}"));
        QVERIFY(point);
        QCOMPARE(point->revenue, 1500.5);
        QCOMPARE(point->profit, 0.0);
    }

    // Each row spoils one thing in an otherwise readable answer, and kind names the record to read
    // it as. Compare them with the absent keys above: a missing figure is tolerated, a missing
    // identity is not.
    void unreadableAnswers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("kind");
        QTest::newRow("bill counts without the store") << J("{'fromDate':'a','toDate':'b','createTime':'t'}") << "bill";
        // Bill counts must be JSON numbers, so '3' as a text is refused. Product lines are the
        // opposite case: their figures do come as texts.
        QTest::newRow("bill counts as texts")
            << J("{'comId':1,'fromDate':'a','toDate':'b','createTime':'t','allCount':'3'}") << "bill";
        // The figure has the right JSON type, but "12x" does not read as a whole number, and one
        // such line makes the entire answer unreadable.
        QTest::newRow("a product figure that is no whole number")
            << J("{'comId':1,'fromDate':'a','toDate':'b','details':[{'productCode':'A','revenue':'12x'}]}")
            << "byProduct";
        QTest::newRow("a product line without its code")
            << J("{'comId':1,'fromDate':'a','toDate':'b','details':[{'revenue':'1'}]}") << "byProduct";
        // Days are read as year-month-day. The slashes are what fails here; a missing leading zero
        // is accepted, as profitDaysArePadded() shows.
        QTest::newRow("profit days that do not read") << J(
            "{'comId':1,'fromDate':'05/01/2026','toDate':'2026-01-31','totalQuantity':1,'totalRevenue':1,"
            "'totalProfit':1,'detail':[]}") << "profit";
        // The list is required in this record, even if empty, whereas the revenue answer above
        // reads an absent list as an empty one.
        QTest::newRow("profit without its lines") << J(
            "{'comId':1,'fromDate':'2026-01-01','toDate':'2026-01-31','totalQuantity':1,'totalRevenue':1,"
            "'totalProfit':1}") << "profit";
        QTest::newRow("inventory without its value") << J("{'comId':1,'toOnHand':1,'detail':[]}") << "inventory";
        // The line has an id, a name and both figures; what it lacks is "code2", the key under
        // which the code is sent.
        QTest::newRow("an inventory line without its code")
            << J("{'comId':1,'toOnHand':1,'toValue':2,'detail':[{'id':1,'name':'x','toOnHand':1,'toValue':1}]}")
            << "inventory";
    }
    void unreadableAnswers()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, kind);
        QString error;
        // Starts as true so that the test fails unless a reader has really refused the answer. The
        // last branch takes any kind not named before it, so a new kind needs its own branch
        // above.
        bool read_ = true;
        if (kind == QLatin1String("bill"))
            read_ = read<BillReportResponse>(json, &error).has_value();
        else if (kind == QLatin1String("byProduct"))
            read_ = read<RevenueByProductResponse>(json, &error).has_value();
        else if (kind == QLatin1String("profit"))
            read_ = read<ReportProductProfitStats>(json, &error).has_value();
        else
            read_ = read<ReportInventoryCommonStats>(json, &error).has_value();
        QVERIFY(!read_);
        QVERIFY(!error.isEmpty());
    }

    // Grouping marks and brackets are dropped before the number is read: "1,250,000" becomes
    // 1250000 and "(500)" becomes 500. A leading minus is kept.
    void textToWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("whole");
        QTest::newRow("grouped with commas") << "1,250,000" << qint64(1250000);
        QTest::newRow("grouped with dots") << "1.200.000" << qint64(1200000);
        // Stated rules, kept as they are: brackets do not make a figure negative, and a dot is a
        // grouping mark, never a decimal point.
        QTest::newRow("in brackets") << "(500)" << qint64(500);
        QTest::newRow("a dot") << "12.5" << qint64(125);
        QTest::newRow("negative") << "-3" << qint64(-3);
        QTest::newRow("empty") << "" << qint64(0);
    }
    void textToWholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(qint64, whole);
        // toWhole() can return no value, so the expectation is wrapped as an optional; a failed
        // read then differs from a 0.
        QCOMPARE(ReportNumberText::toWhole(text), std::optional<qint64>(whole));
        // Each of the five figures of a product line follows the same rule.
        for (const char *key : {"quantity", "revenue", "discountAmount", "sumProfit", "inPrice"}) {
            QJsonObject line{{"productCode", "A"}};
            // One figure is set per line and the others stay absent, so a failure points to a
            // single key, which QVERIFY2 prints.
            line.insert(QLatin1String(key), text);
            const auto r = rec::fromJson<RevenueByProductDetailResponse>(line);
            QVERIFY2(r, key);
            // Picks the accessor that belongs to the key. The key is wrapped in QByteArray because
            // comparing two const char pointers would compare addresses, not letters. The last
            // case stands for inPrice, so a sixth key needs a case of its own.
            const qint64 got = QByteArray(key) == "quantity" ? r->quantityInt()
                : QByteArray(key) == "revenue"               ? r->revenueInt()
                : QByteArray(key) == "discountAmount"        ? r->discountInt()
                : QByteArray(key) == "sumProfit"             ? r->profitInt()
                                                             : r->inPriceInt();
            QCOMPARE(got, whole);
        }
        // Nothing counts as 0, but a text that is no number gives no value. This difference is
        // what lets a missing figure pass and makes "12x" unreadable.
        QCOMPARE(ReportNumberText::toWhole(std::nullopt), std::optional<qint64>(0));
        QCOMPARE(ReportNumberText::toWhole(QStringLiteral("abc")), std::nullopt);
    }

    void anEmptyFigureIsNone()
    {
        const auto line = read<RevenueByProductDetailResponse>(
            J("{'productCode':'CF01','productName':'Cà "
              "phê','revenue':'','sumProfit':'','inPrice':'1.200.000','quantity':'3'}"));
        QVERIFY(line);
        // An empty text is stored as no value, not as an empty string, while the whole-number
        // accessor still answers 0. Code that must tell "not given" from zero has to look at the
        // field itself.
        QCOMPARE(line->revenue, std::nullopt);
        QCOMPARE(line->sumProfit, std::nullopt);
        QCOMPARE(line->revenueInt(), qint64(0));
        QCOMPARE(line->inPriceInt(), qint64(1200000));
        QCOMPARE(line->quantityInt(), qint64(3));
        // The same through the text reader, and written back without the derived numbers.
        const auto again = rec::fromJsonText<RevenueByProductDetailResponse>(rec::toJsonText(*line));
        QVERIFY(again);
        QCOMPARE(*again, *line);
        // The whole numbers are worked out from the texts and are not part of the record's JSON.
        // The search covers the whole text, so test data containing "Int" would fail it too.
        QVERIFY(!rec::toJsonText(*line).contains("Int"));
    }

    // Stock figures are read more leniently than product figures: a text that is no number counts
    // as 0 and does not fail the record. A row is out of stock when its closing quantity is 0 or
    // less, so "n/a" and an empty text count as out of stock.
    void textToRealNumber_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<bool>("outOfStock");
        QTest::newRow("negative") << "-2" << qint64(-2) << true;
        QTest::newRow("no number") << "n/a" << qint64(0) << true;
        QTest::newRow("grouped") << "1,500" << qint64(1500) << false;
        QTest::newRow("empty") << "" << qint64(0) << true;
        QTest::newRow("one") << "1" << qint64(1) << false;
        // The dot is dropped as a grouping mark before the exponent is applied: "-2.5e-1" becomes
        // "-25e-1", which is -2.5, and the cut towards zero gives -2. Read as a decimal it would
        // be -0.25 and give 0.
        QTest::newRow("an exponent is cut to a whole number") << "-2.5e-1" << qint64(-2) << true;
    }
    void textToRealNumber()
    {
        QFETCH(QString, closing);
        QFETCH(qint64, quantity);
        QFETCH(bool, outOfStock);
        // The other figures are the same for every case: brackets and comma go from "(2,500)",
        // which stays positive, and the ow quantity is left out to show that it reads as 0.
        QJsonObject row{{"productCode", "A"}, {"closingQuantity", closing}, {"closingAmount", "(2,500)"},
            {"iwQuantity", "3"}, {"iwAmount", "30,000"}};
        const auto detail = rec::fromJson<StockDetailResponse>(row);
        QVERIFY(detail);
        QCOMPARE(detail->closingQuantityParsed(), quantity);
        QCOMPARE(detail->closingAmountParsed(), 2500.0);
        QCOMPARE(detail->iwQuantityParsed(), qint64(3));
        QCOMPARE(detail->iwAmountParsed(), 30000.0);
        QCOMPARE(detail->owQuantityParsed(), qint64(0));
        // The second product always has 9 in stock, so the count below is 1 or 0 depending on the
        // first row alone.
        QJsonObject answer{{"comId", 1}, {"fromDate", "a"}, {"toDate", "b"},
            {"details", QJsonArray{row, QJsonObject{{"productCode", "B"}, {"closingQuantity", "9"}}}}};
        const auto stock = rec::fromJson<StockResponse>(answer);
        QVERIFY(stock);
        QCOMPARE(stock->sumProductOutOfStock(), outOfStock ? 1 : 0);
        // The same answer is read once from an object and once from text. Both must give the same
        // parsed figures and the same count, so neither way of reading may skip working them out.
        const auto fromText = rec::fromJsonText<StockResponse>(QJsonDocument(answer).toJson());
        QVERIFY(fromText);
        QCOMPARE(fromText->sumProductOutOfStock(), stock->sumProductOutOfStock());
        QCOMPARE(fromText->details.first().closingQuantityParsed(), quantity);
    }

    void aStockWithoutRowsHasNoneOutOfStock()
    {
        // Without "details" the answer is still readable; the list is empty and the count is 0.
        const auto stock = read<StockResponse>(J("{'comId':1,'fromDate':'a','toDate':'b'}"));
        QVERIFY(stock);
        QCOMPARE(stock->sumProductOutOfStock(), 0);
    }

    void theProductNameWithoutNull()
    {
        // Every "null" is cut out of the name, but the spaces around it stay: two remain in the
        // middle and one at the end. Callers that need a tidy name have to trim it themselves. A
        // missing name gives an empty text.
        QCOMPARE(
            read<StockDetailResponse>(J("{'productCode':'A','productName':'Trà null đào null'}"))->displayProductName(),
            QStringLiteral("Trà  đào "));
        QCOMPARE(read<StockDetailResponse>(J("{'productCode':'A'}"))->displayProductName(), QString());
    }

    void inventoryFigures()
    {
        // A creation time that cannot be read does not fail this record, unlike the days of the
        // profit record. It becomes an invalid time and is written back as null.
        const auto stats
            = read<ReportInventoryCommonStats>(J("{'comId':1,'keyword':'x','toOnHand':12,'toValue':3.5,"
                                                 "'createTime':'not a time','detail':[{'id':4,'code2':'CF01',"
                                                 "'name':'Cà phê','toOnHand':7,'toValue':70000}]}"));
        QVERIFY(stats);
        QCOMPARE(stats->toOnHand, 12.0);
        QCOMPARE(stats->detail.first().toOnHand, 7.0);
        QVERIFY(!stats->createTime.isValid());
        // Figures are held as real numbers, so 12 comes back as 12.0. The comparison is on text,
        // which makes the key order and this notation part of the expectation.
        QCOMPARE(rec::toJsonText(*stats),
            J("{'comId':1,'keyword':'x','toOnHand':12.0,'toValue':3.5,'createTime':null,'detail':[{'id':4,"
              "'code2':'CF01','name':'Cà phê','toOnHand':7.0,'toValue':70000.0}]}"));
        // The time carries no offset, so it is compared with a QDateTime in local time.
        const auto timed = read<ReportInventoryCommonStats>(
            J("{'comId':1,'toOnHand':0,'toValue':0,'createTime':'2026-05-10T08:00:00','detail':[]}"));
        QVERIFY(timed);
        QCOMPARE(timed->createTime, QDateTime(QDate(2026, 5, 10), QTime(8, 0)));
    }

    void profitDaysArePadded()
    {
        // The from-day comes without leading zeros. It is held as a date and written back as
        // '2026-05-01', so the output may differ from the input. The absent unit name is written
        // as null instead of being left out.
        const auto profit = read<ReportProductProfitStats>(J("{'comId':1,'fromDate':'2026-5-1','toDate':'2026-05-31',"
                                                             "'totalQuantity':3,'totalRevenue':2.5,'totalProfit':1,"
                                                             "'detail':[{'id':2,'name':'Bánh','quantity':3,"
                                                             "'revenue':2.5,'profit':1}]}"));
        QVERIFY(profit);
        QCOMPARE(profit->fromDay(), QDate(2026, 5, 1));
        QCOMPARE(rec::toJsonText(*profit),
            J("{'comId':1,'fromDate':'2026-05-01','toDate':'2026-05-31','totalQuantity':3.0,'totalRevenue':2.5,"
              "'totalProfit':1.0,'detail':[{'id':2,'name':'Bánh','unitName':null,'quantity':3.0,'revenue':2.5,"
              "'profit':1.0}]}"));
    }

    void moneyTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shortForm");
        QTest::addColumn<QString>("fullForm");
        // Zero is shown as "--", the same text as no value, so the two cannot be told apart on
        // screen.
        QTest::newRow("zero") << 0.0 << "--"
                              << "--";
        QTest::newRow("millions") << 1500000.0 << "1.5Tr" << QStringLiteral("1,500,000  ₫");
        // The short form is taken from the function itself, so this row fixes the full form and
        // the agreement between the overloads. At one decimal, 2.45 million lies on a rounding
        // tie.
        QTest::newRow("two million four hundred fifty thousand")
            << 2450000.0 << MoneyFormat::toMoneyFormat(2450000.0) << QStringLiteral("2,450,000  ₫");
        // The half goes away from zero, so -1234.5 becomes -1,235; rounding to even would give
        // -1,234. The short form rounds by itself: -1.2345 thousand becomes -1.2K.
        QTest::newRow("a fraction rounds half away from zero") << -1234.5 << "-1.2K" << QStringLiteral("-1,235  ₫");
        // 3.2504004 million lies just above the middle between 3.2 and 3.3, so the short form goes
        // up, while the full form drops the .4.
        QTest::newRow("three million two hundred fifty thousand four hundred")
            << 3250400.4 << "3.3Tr" << QStringLiteral("3,250,400  ₫");
        // A whole result has no decimal: "2Tỷ", not "2.0Tỷ".
        QTest::newRow("a billion") << 2000000000.0 << "2Tỷ" << QStringLiteral("2,000,000,000  ₫");
        QTest::newRow("small") << 500.0 << "500" << QStringLiteral("500  ₫");
    }
    void moneyTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, shortForm);
        QFETCH(QString, fullForm);
        // The plain number, the optional and the ReportFormat version must give the same text, so
        // a change to the format has to reach all three.
        QCOMPARE(MoneyFormat::toMoneyFormat(value), shortForm);
        QCOMPARE(MoneyFormat::toFullMoneyFormat(value), fullForm);
        QCOMPARE(MoneyFormat::toMoneyFormat(std::optional<double>(value)), shortForm);
        QCOMPARE(MoneyFormat::toFullMoneyFormat(std::optional<double>(value)), fullForm);
        QCOMPARE(ReportFormat::toMoneyFormat(value), shortForm);
        QCOMPARE(ReportFormat::toFullMoneyFormat(value), fullForm);
    }

    void moneyTextsOfNothingAndOfTexts()
    {
        QCOMPARE(MoneyFormat::toMoneyFormat(std::optional<double>()), QStringLiteral("--"));
        QCOMPARE(MoneyFormat::toFullMoneyFormat(std::optional<double>()), QStringLiteral("--"));
        QCOMPARE(ReportFormat::toMoneyFormat(QVariant()), QStringLiteral("--"));
        // With a unit given, one space stands between amount and unit; an empty unit leaves that
        // space at the end. The default form above has two spaces before its sign.
        QCOMPARE(MoneyFormat::toFullMoneyFormat(2450000, QString()), QStringLiteral("2,450,000 "));
        QCOMPARE(MoneyFormat::toFullMoneyFormat(2450000, QStringLiteral("đ")), QStringLiteral("2,450,000 đ"));
        QCOMPARE(ReportFormat::toFullMoneyFormat(2450000, QStringLiteral("SP")), QStringLiteral("2,450,000 SP"));
        // Brackets and commas are removed first, leaving 1500000, and the result is not negative.
        // A text that is no number is returned unchanged, so words sent in place of a figure still
        // reach the screen.
        QCOMPARE(MoneyFormat::textToMoneyFormat(QStringLiteral("(1,500,000)")), QStringLiteral("1.5Tr"));
        QCOMPARE(MoneyFormat::textToMoneyFormat(QStringLiteral("không rõ")), QStringLiteral("không rõ"));
        QCOMPARE(MoneyFormat::textToMoneyFormat(QString()), QStringLiteral("--"));
        QCOMPARE(MoneyFormat::textToMoneyFormat(std::nullopt), QStringLiteral("--"));
        QCOMPARE(ReportFormat::textToMoneyFormat(QStringLiteral("250,000")), QStringLiteral("250K"));
        // Removes brackets, dots and commas and nothing else: the letter stays, which is why a
        // text such as "12x" still fails to read as a number.
        QCOMPARE(ReportNumberText::removeSpecialChar(QStringLiteral("(1.2,3)x")), QStringLiteral("123x"));
    }

    // The type is 1 by month, 2 by day and 3 by hour. M is the month number of the to-day minus 30
    // days, and since only month numbers are compared, the turn of the year gives results the
    // length of the range would not suggest.
    void revenueGrouping_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("type");
        // The grouping rule as stated, month numbers compared against the month 30 days before
        // the to-day.
        QTest::newRow("1 to 31 May") << "2026-05-01"
                                     << "2026-05-31" << 2;
        QTest::newRow("15 March to 30 April (M is March)") << "2026-03-15"
                                                           << "2026-04-30" << 2;
        // 31 May less 30 days is 1 May, so M is 5. January's 1 lies below it and the points go by
        // month.
        QTest::newRow("1 January to 31 May") << "2026-01-01"
                                             << "2026-05-31" << 1;
        // 2 January less 30 days is 3 December, so M is 12. January's 1 is below 12, and these
        // nine days are grouped by month.
        QTest::newRow("25 December to 2 January") << "2025-12-25"
                                                  << "2026-01-02" << 1;
        // 10 June less 30 days is 11 May, so M is 5 and June lies above it. With a single day
        // asked for, the points go by hour.
        QTest::newRow("10 June alone") << "2026-06-10"
                                       << "2026-06-10" << 3;
        // Also a single day, but 31 May less 30 days is 1 May. M equals the day's own month, and
        // the points go by day, not by hour.
        QTest::newRow("31 May alone (M is May)") << "2026-05-31"
                                                 << "2026-05-31" << 2;
        // 15 January less 30 days is 16 December, so M is 12 and even a single day is grouped by
        // month.
        QTest::newRow("15 January alone (M is December)") << "2026-01-15"
                                                          << "2026-01-15" << 1;
        QTest::newRow("within January before the 31st") << "2026-01-03"
                                                        << "2026-01-20" << 1;
        // On the 31st the subtraction stays in January: M is 1, no longer 12, and the grouping
        // changes from month to day.
        QTest::newRow("31 January alone") << "2026-01-31"
                                          << "2026-01-31" << 2;
        // 28 February less 30 days is 29 January, so M is 1. February lies above it, but the range
        // is longer than one day, so the points go by day and not by hour.
        QTest::newRow("1 to 28 February") << "2026-02-01"
                                          << "2026-02-28" << 2;
        QTest::newRow("a week in July") << "2026-07-06"
                                        << "2026-07-12" << 2;
    }
    void revenueGrouping()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, type);
        QCOMPARE(LineChartController::groupingType(from, to), std::optional<int>(type));
    }

    void noGroupingForUnreadableDays()
    {
        // One unreadable day is enough to give no type, even though the other reads well; no
        // grouping is assumed in its place.
        QCOMPARE(LineChartController::groupingType(QStringLiteral("10/06/2026"), QStringLiteral("2026-06-10")),
            std::nullopt);
    }

    // The type decides which part of the text becomes the label: the day, the hour or the month.
    // The hour case holds a time without a date, so the part cannot be taken from one fixed
    // position for all types.
    void pointLabels_data()
    {
        QTest::addColumn<QString>("fromDate");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("label");
        QTest::newRow("by day") << "2026-05-07 00:00:00" << 2 << "07";
        QTest::newRow("by hour") << "08:00:00" << 3 << "08";
        QTest::newRow("by month") << "2026-11-01" << 1 << "11";
        QTest::newRow("no type: by month") << "2026-03-01" << 0 << "03";
        // An empty text gives an empty label, whatever the type would have picked from it.
        QTest::newRow("empty") << "" << 2 << "";
    }
    void pointLabels()
    {
        QFETCH(QString, fromDate);
        QFETCH(int, type);
        QFETCH(QString, label);
        // A row cannot leave its int out, so 0 stands for "no type" and is turned into an empty
        // optional here. No type is labelled like type 1, by month.
        QCOMPARE(LineChartController::pointLabel(fromDate, type == 0 ? std::nullopt : std::optional<int>(type)), label);
    }

    void doughnutShares_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("all");
        QTest::addColumn<QString>("share");
        // Shares are percentages with two decimals, each rounded by itself: 1 of 3 is 33.333...
        // and becomes 33.33%. Whole shares keep the decimals, as in 100.00%.
        QTest::newRow("a third") << qint64(1) << qint64(3) << "33.33%";
        QTest::newRow("two thirds") << qint64(2) << qint64(3) << "66.67%";
        QTest::newRow("all") << qint64(4) << qint64(4) << "100.00%";
        QTest::newRow("none of them") << qint64(0) << qint64(4) << "0.00%";
        // A total of 0 gives an empty label, so there is no division by zero and no share is
        // claimed.
        QTest::newRow("no total") << qint64(2) << qint64(0) << "";
        // The back-end's total is the denominator, not the sum of the states.
        QTest::newRow("one of seven") << qint64(1) << qint64(7) << "14.29%";
    }
    void doughnutShares()
    {
        QFETCH(qint64, count);
        QFETCH(qint64, all);
        QFETCH(QString, share);
        QCOMPARE(PieChartController::shareLabel(count, all), share);
        // A missing count has no label at all, while a count of 0 is labelled 0.00%; a state the
        // back-end left out does not look like one that is empty.
        QCOMPARE(PieChartController::shareLabel(std::nullopt, all), QString());
    }
};

// Nothing here opens a window, so a main without a GUI is enough and the tests run without a
// display. A test that needs one belongs with the page tests.
QTEST_GUILESS_MAIN(TestReportRecords)
#include "tst_reportrecords.moc"
