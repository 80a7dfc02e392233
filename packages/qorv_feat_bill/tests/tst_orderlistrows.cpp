// The rows of a bills list as its view groups them: by bill day, newest day first, rows without a
// date together at the end, each day in the list's order; the day headers' texts and counts,
// the rows' time and total, and the groups kept right as pages arrive and rows go.
#include "orderview/controller/orderlistrows.h"

#include "assets.h"
#include "platform/clock/clock.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;

namespace {
// Fields not named here keep the defaults of OrderResponse; a test that needs more of them, such
// as theTextsOfARow, sets them on the returned copy.
OrderResponse bill(qint64 id, const QString &billDate, double total = 10000)
{
    OrderResponse r;
    r.id = id;
    // An empty text stands for a bill without a date and gives an invalid QDateTime. The other
    // texts carry no zone offset, so they are read as local time and keep the day and minute
    // written in the test.
    r.billDate = billDate.isEmpty() ? QDateTime() : QDateTime::fromString(billDate, Qt::ISODate);
    r.totalAmount = total;
    return r;
}

QList<OrderResponse> bills(const QStringList &dates)
{
    QList<OrderResponse> out;
    // Ids follow the position: the date at index 0 gets id 1. ids() below relies on this.
    for (int i = 0; i < dates.size(); ++i)
        out << bill(i + 1, dates.at(i));
    return out;
}
} // namespace

// Each test fills a RecordListModel, hands it to an OrderListRows and reads the result back mainly
// through the roles, as a view would.
class TestOrderListRows : public QObject
{
    Q_OBJECT

    /// The value of `role` in every row, in the view's order.
    static QVariantList column(const OrderListRows &rows, int role)
    {
        QVariantList out;
        for (int r = 0; r < rows.rowCount(); ++r)
            out << rows.data(rows.index(r, 0), role);
        return out;
    }
    // The ids in the view's order, worked out from the source row and not read from the record.
    // This holds only while the bill at source row n has id n + 1, so it can't be used once a row
    // has been removed from the front of the list.
    static QList<int> ids(const OrderListRows &rows)
    {
        QList<int> out;
        for (const QVariant &v : column(rows, OrderListRows::SourceRowRole))
            out << v.toInt() + 1;
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        Clock::setInstance(&clock);
        // The clock stands still at 14:30:15, which is where the "14:30" expected for a bill
        // without a date comes from.
        clock.setNow(QDateTime(QDate(2024, 5, 8), QTime(14, 30, 15)));
    }
    // The clock is a member of this object, so it is taken out of Clock before the object is
    // destroyed.
    void cleanupTestCase() { Clock::setInstance(nullptr); }

    void groupsByDayNewestFirst_data()
    {
        QTest::addColumn<QStringList>("dates"); // the list's rows, ids 1, 2, ...
        QTest::addColumn<QList<int>>("order");  // ids as the view shows them
        QTest::addColumn<QList<bool>>("first"); // a row opens its day
        // One entry for each row, not for each day: every row carries the count of its whole day,
        // so a day of two bills gives 2, 2.
        QTest::addColumn<QList<int>>("counts");

        QTest::newRow("one day") << QStringList{"2024-05-08T09:00:00", "2024-05-08T08:00:00"} << QList<int>{1, 2}
                                 << QList<bool>{true, false} << QList<int>{2, 2};
        // Bill 2 is the only one of 8 May and moves to the top; bills 1 and 3 share 7 May and stay
        // in that order, although 3 is the later one.
        QTest::newRow("older day first in the list")
            << QStringList{"2024-05-07T09:00:00", "2024-05-08T10:00:00", "2024-05-07T16:00:00"} << QList<int>{2, 1, 3}
            << QList<bool>{true, true, false} << QList<int>{1, 2, 2};
        // Sorting by time, newest first, would give 2, 3, 1 here; only the day may move a row.
        QTest::newRow("a day's rows keep the list's order, whatever their time")
            << QStringList{"2024-05-08T08:00:00", "2024-05-08T12:00:00", "2024-05-08T10:00:00"} << QList<int>{1, 2, 3}
            << QList<bool>{true, false, false} << QList<int>{3, 3, 3};
        // Bills 1 and 3 are apart in the list but form one group after 6 May, with a head and a
        // count of 2 like a dated day.
        QTest::newRow("rows without a date last, together")
            << QStringList{"", "2024-05-06T09:00:00", "", "2024-05-08T09:00:00"} << QList<int>{4, 2, 1, 3}
            << QList<bool>{true, true, true, false} << QList<int>{1, 1, 2, 2};
        // Two minutes apart, yet two days. Comparing day and month without the year would put 31
        // December first.
        QTest::newRow("across a year") << QStringList{"2023-12-31T23:59:00", "2024-01-01T00:01:00"} << QList<int>{2, 1}
                                       << QList<bool>{true, true} << QList<int>{1, 1};
        QTest::newRow("no row") << QStringList{} << QList<int>{} << QList<bool>{} << QList<int>{};
    }
    void groupsByDayNewestFirst()
    {
        QFETCH(QStringList, dates);
        QFETCH(QList<int>, order);
        QFETCH(QList<bool>, first);
        QFETCH(QList<int>, counts);
        RecordListModel<OrderResponse> source;
        source.setItems(bills(dates));
        OrderListRows rows;
        // Attached before setRows, so the signals of the first fill are checked too; in this mode
        // a broken model rule fails the running test.
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.setRows(&source);
        QCOMPARE(rows.count(), dates.size());
        QCOMPARE(ids(rows), order);
        QList<bool> gotFirst;
        for (const QVariant &v : column(rows, OrderListRows::FirstOfDayRole))
            gotFirst << v.toBool();
        QCOMPARE(gotFirst, first);
        QList<int> gotCounts;
        for (const QVariant &v : column(rows, OrderListRows::DayCountRole))
            gotCounts << v.toInt();
        QCOMPARE(gotCounts, counts);
    }

    void theTextsOfARow_data()
    {
        QTest::addColumn<QString>("billDate");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("dayText");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("totalText");
        QTest::newRow("dated") << "2024-05-07T09:05:00" << 75500.0 << "2024-05-07"
                               << "07/05/2024"
                               << "09:05"
                               << "75,500 ₫";
        // Day and header text stay empty, while the time falls back to the fixed clock.
        QTest::newRow("no date: the time of now") << "" << 1234567.0 << ""
                                                  << ""
                                                  << "14:30"
                                                  << "1,234,567 ₫";
        // The total is rounded, 9999.5 to 10,000, but the time is cut: 23:59:59 stays 23:59 and on
        // its own day.
        QTest::newRow("a total rounded whole") << "2024-05-08T23:59:59" << 9999.5 << "2024-05-08"
                                               << "08/05/2024"
                                               << "23:59"
                                               << "10,000 ₫";
        // Midnight belongs to the day it starts, and a zero total still gets a text.
        QTest::newRow("nothing to pay") << "2024-05-08T00:00:00" << 0.0 << "2024-05-08"
                                        << "08/05/2024"
                                        << "00:00"
                                        << "0 ₫";
    }
    void theTextsOfARow()
    {
        QFETCH(QString, billDate);
        QFETCH(double, total);
        QFETCH(QString, day);
        QFETCH(QString, dayText);
        QFETCH(QString, time);
        QFETCH(QString, totalText);
        RecordListModel<OrderResponse> source;
        OrderResponse row = bill(1, billDate, total);
        row.active = OrderResponse::WaitingForSync;
        // Differs from the total in the rows that have one, so AmountRole can't pass by returning
        // totalAmount.
        row.amount = 0;
        source.setItems({row});
        OrderListRows rows;
        rows.setRows(&source);
        const QModelIndex at = rows.index(0, 0);
        QCOMPARE(rows.data(at, OrderListRows::DayRole).toString(), day);
        QCOMPARE(rows.data(at, OrderListRows::DayTextRole).toString(), dayText);
        QCOMPARE(rows.data(at, OrderListRows::TimeRole).toString(), time);
        QCOMPARE(rows.data(at, OrderListRows::TotalRole).toString(), totalText);
        QCOMPARE(rows.data(at, OrderListRows::ActiveRole).toInt(), int(OrderResponse::WaitingForSync));
        QCOMPARE(rows.data(at, OrderListRows::AmountRole).toDouble(), 0.0);
        // The record itself comes through as the list gives it.
        QCOMPARE(
            rows.data(at, RecordListModelBase::RecordRole).toMap().value(QStringLiteral("id")).toLongLong(), qint64(1));
        // QML delegates reach roles by these names, and a renamed one would not break the C++
        // build. The failure message is the name that is missing.
        const QHash<int, QByteArray> names = rows.roleNames();
        for (const char *name :
            {"record", "day", "dayText", "dayCount", "firstOfDay", "time", "total", "sourceRow", "active", "amount"})
            QVERIFY2(names.values().contains(QByteArray(name)), name);
    }

    // The next page arrives and rows go: the groups, their heads and counts follow.
    void groupsFollowTheList()
    {
        RecordListModel<OrderResponse> source;
        source.setItems(bills({"2024-05-08T09:00:00", "2024-05-07T09:00:00"}));
        OrderListRows rows;
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.setRows(&source);
        // Created after setRows, so the first fill isn't counted and the check below sees only
        // what the new page emits.
        QSignalSpy counted(&rows, &OrderListRows::countChanged);
        QCOMPARE(ids(rows), (QList<int>{1, 2}));

        // A page with one more bill of each day, and one newer.
        source.append({bill(3, "2024-05-07T08:00:00"), bill(4, "2024-05-09T08:00:00"), bill(5, "2024-05-08T07:00:00")});
        // 9 May opens with bill 4, 8 May holds 1 and 5, and 7 May holds 2 and 3: the new bills
        // join their days after the ones already there.
        QCOMPARE(ids(rows), (QList<int>{4, 1, 5, 2, 3}));
        QVERIFY(counted.count() > 0);
        QCOMPARE(column(rows, OrderListRows::FirstOfDayRole), (QVariantList{true, true, false, true, false}));
        QCOMPARE(column(rows, OrderListRows::DayCountRole), (QVariantList{1, 2, 2, 2, 2}));

        // The first of a day goes: the next one heads it.
        source.removeAt(0);
        QCOMPARE(rows.count(), 4);
        // Bill 1 headed 8 May. The view is now 4, 5, 2, 3, so 5 becomes the head and its day's
        // count drops from 2 to 1.
        QCOMPARE(column(rows, OrderListRows::FirstOfDayRole), (QVariantList{true, true, true, false}));
        QCOMPARE(column(rows, OrderListRows::DayCountRole), (QVariantList{1, 1, 2, 2}));

        // A new first page.
        source.setItems(bills({"2024-05-01T10:00:00"}));
        QCOMPARE(rows.count(), 1);
        QCOMPARE(column(rows, OrderListRows::FirstOfDayRole), (QVariantList{true}));
        QCOMPARE(column(rows, OrderListRows::DayCountRole), (QVariantList{1}));

        // Another list, then none.
        RecordListModel<OrderResponse> other;
        other.setItems(bills({"2024-05-02T10:00:00", "2024-05-02T11:00:00"}));
        rows.setRows(&other);
        QCOMPARE(rows.count(), 2);
        rows.setRows(nullptr);
        // Without a list the view is empty and does not keep the last groups. The list is let go
        // here because other, declared after rows, is destroyed before it.
        QCOMPARE(rows.count(), 0);
    }

private:
    FakeClock clock;
};

// Only models are tested, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestOrderListRows)
#include "tst_orderlistrows.moc"
