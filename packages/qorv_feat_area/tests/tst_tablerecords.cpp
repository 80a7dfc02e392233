// The records of the table page: areas with their tables and open bills as the back-end sends
// them, and the bodies and query they are changed and listed with, key by key.
#include "model/areabaserequest.h"
#include "model/areapagingrequest.h"
#include "model/arearesponse.h"
#include "utils/tableutils.h"

#include "assets.h"
#include "platform/record/recordio.h"

#include <QTest>

#include "testjson.h"

using namespace qorv;

namespace {
// Members only, without braces or an outer comma, so whoever splices it in supplies both.
const char *kTimes = "'createTime':'2024-01-10T08:00:00','updateTime':'2024-01-10T08:00:00'";

// A null pointer leaves the units key out altogether, while the text "null" writes the key with a
// null value; the reader has to take both.
QByteArray area(const char *units)
{
    // The comma before the units key belongs to the optional piece, so an area without it does not
    // end in a stray comma.
    return J("{'id':1001,'comId':101,'name':'Tầng 1',") + J(kTimes) + (units ? J(",'units':") + J(units) : "") + "}";
}
} // namespace

class TestTableRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }

    // The last two columns hold the expected number of tables and how many of those have open
    // bills. Rows marked unreadable fill them with 0 only because each column needs a value; the
    // test returns before comparing them.
    void readingAnArea_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("tables");
        QTest::addColumn<int>("busy");
        const QByteArray freeTable = J("{'id':1101,'name':'Bàn 1',") + J(kTimes) + "}";
        // Two bills at one table, the first without a total. The table still counts once as busy,
        // so the row using it expects 2 tables and 1 busy.
        const QByteArray busyTable = J("{'id':1102,'name':'Bàn 2',") + J(kTimes) + J(",'usingBills':[{'id':5,")
            + J(kTimes) + J("},{'id':6,'totalAmount':1.0,") + J(kTimes) + "}]}";
        QTest::newRow("no table list") << area(nullptr) << true << 0 << 0;
        QTest::newRow("a null table list") << area("null") << true << 0 << 0;
        QTest::newRow("a free and a busy table with two bills")
            << area(("[" + freeTable + "," + busyTable + "]").constData()) << true << 2 << 1;
        // This row also has neither comId nor units, so reading must succeed without them.
        QTest::newRow("a blank in place of T") << J("{'id':1,'name':'A','createTime':'2024-01-10 08:00:00',"
                                                    "'updateTime':'2024-01-10 08:00:00'}")
                                               << true << 0 << 0;
        QTest::newRow("no id") << J("{'name':'A',") + J(kTimes) + "}" << false << 0 << 0;
        QTest::newRow("no name") << J("{'id':1,") + J(kTimes) + "}" << false << 0 << 0;
        QTest::newRow("no update time") << J("{'id':1,'name':'A','createTime':'2024-01-10T08:00:00'}") << false << 0
                                        << 0;
        // A time that is present but unparseable must fail the whole read, not come through as an
        // invalid date.
        QTest::newRow("a time that does not parse")
            << J("{'id':1,'name':'A','createTime':'hôm qua','updateTime':'2024-01-10T08:00:00'}") << false << 0 << 0;
        QTest::newRow("a bill without its times")
            << area(("[" + J("{'id':1,") + J(kTimes) + J(",'usingBills':[{'id':5}]}") + "]").constData()) << false << 0
            << 0;
    }
    void readingAnArea()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QFETCH(int, tables);
        QFETCH(int, busy);
        QString error;
        const auto read = rec::fromJsonText<AreaResponse>(json, &error);
        QCOMPARE(bool(read), readable);
        // An unreadable area leaves nothing to dereference below.
        if (!read)
            return;
        QCOMPARE(read->units.size(), tables);
        // AreaCounts takes the busy tables first, then the free ones: 2 tables with 1 busy give
        // {1, 1}. The outer parentheses keep the macro from splitting its arguments at the comma
        // inside the braces.
        QCOMPARE(TableUtils::countsOf(*read), (AreaCounts{busy, tables - busy}));
        QVERIFY(read->createTime.isValid());
    }

    void theTablesAndBillsKeepTheirOrder()
    {
        // The ids run downwards, tables 3 then 1 and bills 9 then 8, so sorting by id anywhere on
        // the way would show.
        const auto read = rec::fromJsonText<AreaResponse>(
            area(("[" + J("{'id':3,'name':'C',") + J(kTimes) + J(",'usingBills':[{'id':9,") + J(kTimes)
                + J("},{'id':8,") + J(kTimes) + "}]}," + J("{'id':1,'name':'A',") + J(kTimes) + "}]")
                     .constData()));
        QVERIFY(read);
        QCOMPARE(read->units.at(0).id, std::optional<qint64>(3));
        QCOMPARE(read->units.at(1).id, std::optional<qint64>(1));
        QCOMPARE(read->units.at(0).usingBills.at(0).id, std::optional<qint64>(9));
        QCOMPARE(read->units.at(0).usingBills.at(1).id, std::optional<qint64>(8));
    }

    void theChangeBodyWritesFourKeysInOrder_data()
    {
        // 0 and a null text stand for "not set".
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("areaId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("create area") << qint64(0) << qint64(0) << QStringLiteral("Tầng 2")
                                     << J("{'id':null,'comId':101,'areaId':null,'name':'Tầng 2'}");
        QTest::newRow("rename area") << qint64(1002) << qint64(0) << QStringLiteral("Sân thượng")
                                     << J("{'id':1002,'comId':101,'areaId':null,'name':'Sân thượng'}");
        // QString() is null, not merely empty, so the name stays unset and is written as null.
        QTest::newRow("delete area") << qint64(1002) << qint64(0) << QString()
                                     << J("{'id':1002,'comId':101,'areaId':null,'name':null}");
        QTest::newRow("create table") << qint64(0) << qint64(1002) << QStringLiteral("Bàn 7")
                                      << J("{'id':null,'comId':101,'areaId':1002,'name':'Bàn 7'}");
        QTest::newRow("delete table") << qint64(1106) << qint64(1002) << QString()
                                      << J("{'id':1106,'comId':101,'areaId':1002,'name':null}");
    }
    void theChangeBodyWritesFourKeysInOrder()
    {
        QFETCH(qint64, id);
        QFETCH(qint64, areaId);
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        AreaBaseRequest body;
        // Setting the id unconditionally would write 0 where a creation has to send null.
        if (id != 0)
            body.id = id;
        body.comId = 101;
        if (areaId != 0)
            body.areaId = areaId;
        if (!name.isNull())
            body.name = name;
        // The comparison is on the text itself, so key order and the explicit nulls count, not
        // just the values.
        QCOMPARE(rec::toJsonText(body), text);
    }

    // A request left untouched must write its defaults, 20 and 20, and keep the unset
    // reservationId as null instead of dropping the key.
    void theQueryAlwaysCarriesItsThreeKeys()
    {
        AreaPagingRequest request;
        QCOMPARE(rec::toJsonText(request), J("{'areaSize':20,'areaUnitSize':20,'reservationId':null}"));
    }

    void anAreaWritesItselfBack()
    {
        const auto read = rec::fromJsonText<AreaResponse>(area(nullptr));
        QVERIFY(read);
        // The text is not identical to what was read: times gain milliseconds, and the missing
        // table list comes back as an empty array.
        QCOMPARE(rec::toJsonText(*read),
            J("{'id':1001,'comId':101,'name':'Tầng 1','createTime':'2024-01-10T08:00:00.000',"
              "'updateTime':'2024-01-10T08:00:00.000','units':[]}"));
    }

    // The age is told in its largest whole unit, cut off and not rounded: 3 days and 5 hours are
    // 77 hours, and 77 / 24 gives 3.
    void theAgeOfABill_data()
    {
        QTest::addColumn<qint64>("agoMs");
        QTest::addColumn<QString>("text");
        constexpr qint64 s = 1000;
        constexpr qint64 m = 60 * s;
        constexpr qint64 h = 60 * m;
        QTest::newRow("23 h 59 min") << 23 * h + 59 * m << "23 giờ";
        QTest::newRow("24 h") << 24 * h << "1 ngày";
        QTest::newRow("3 days and a bit") << 3 * 24 * h + 5 * h << "3 ngày";
        QTest::newRow("1 h") << h << "1 giờ";
        QTest::newRow("61 s") << 61 * s << "1 phút";
        QTest::newRow("59.9 s") << 59 * s + 900 << "59 giây";
        // The cast is needed because QtTest checks each value against its column's type, and a
        // plain 999 would be an int.
        QTest::newRow("999 ms") << qint64(999) << "0 giây";
        // A negative age puts the bill's time at 12:05 against a now of 12:00; the text stops at
        // zero.
        QTest::newRow("in the future") << -5 * m << "0 giây";
    }
    void theAgeOfABill()
    {
        QFETCH(qint64, agoMs);
        QFETCH(QString, text);
        // A fixed now is passed in, so the result does not hang on the machine's clock.
        const QDateTime now(QDate(2024, 5, 7), QTime(12, 0));
        QCOMPARE(TableUtils::countTimeUpToNow(now.addMSecs(-agoMs), now), text);
    }

    // Only 1 to 9 get a leading zero; 0 stays a single digit.
    void countsAndSums_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("1") << 1 << "01";
        QTest::newRow("7") << 7 << "07";
        QTest::newRow("9") << 9 << "09";
        QTest::newRow("10") << 10 << "10";
        QTest::newRow("12") << 12 << "12";
    }
    void countsAndSums()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(TableUtils::twoDigits(count), text);
        UsingBillResponse a;
        a.totalAmount = 100000;
        // A bill without a total adds nothing to the sum: 100000 + 250000 = 350000.
        UsingBillResponse none;
        UsingBillResponse b;
        b.totalAmount = 250000;
        QCOMPARE(TableUtils::billsSum({a, none, b}), 350000.0);
    }
};

QTEST_GUILESS_MAIN(TestTableRecords)
#include "tst_tablerecords.moc"
