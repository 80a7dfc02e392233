// The bill filter's controller and its day arithmetic: the ready-made periods of fixed days, the
// calendars' limits, the days read from the bills list's query and the query it closes with
// (keys in order, the to day up to its last second).
#include "orderview/controller/orderviewctrlimp.h"
#include "orderview/filter/filterbillctrlimp.h"
#include "orderview/filter/filterbillperiods.h"
#include "orderview/filter/filterbillsheet.h"
#include "platform/clock/clock.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "utils/appconfig.h"

#include "assets.h"
#include "orderviewtesthelpers-billfilter.h"

#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::test;

// The tables below have a status column in which an empty value means every status; the type has
// to be known to Qt's meta-types to be stored and fetched.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Lets the tables write days as year-month-day. A text that is no real day gives an invalid date,
// not an error.
QDate day(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Uses the same formatter as the app, so rows built with it check which day is meant and not how
// it is written. The written form, such as 15/02/2026, is held by the tests that use literal
// texts.
QString dayText(const char *text)
{
    return FilterBillPeriods::dayText(day(text));
}

} // namespace

// The tests share one fixed clock, one set of services built around it, and the process-wide
// registry through which the filter finds the bills list. A test that needs a list registers its
// own, and it is removed again after each run.
class TestBillFilter : public QObject
{
    Q_OBJECT

    /// A filter over a registered list holding `query` with the tab `status` selected.
    std::unique_ptr<FilterBillCtrlImp> filterOver(const OrderRequest &query, std::optional<int> status)
    {
        // The list has to be in the registry before the filter is initialised, since that is how
        // the filter finds it and takes over its days. The selected tab comes from the list's own
        // status, not from the status inside its query.
        auto list = makeShared<FakeOrderViewCtrl>();
        list->query = query;
        list->status = status;
        Registry::instance().put<OrderViewCtrl>(list);
        auto filter = std::make_unique<FilterBillCtrlImp>(services);
        filter->onInit();
        return filter;
    }
    /// What the filter closes with on `action`, read back as the list reads it.
    std::optional<OrderRequest> closing(FilterBillCtrl &filter, void (FilterBillCtrl::*action)())
    {
        // The spy records only what is emitted after it exists, so it has to come before the
        // action. There is no waiting either: the filter must ask to close within the call itself.
        QSignalSpy closed(&filter, &FilterBillCtrl::closeRequested);
        (filter.*action)();
        // Closing twice counts as a failure just as not closing does; either way the caller's
        // check for a value fails.
        if (closed.size() != 1)
            return std::nullopt;
        // The close signal carries a loose value, and this is the sheet's own reading of it, so
        // writing and reading the result are tested as a pair.
        return FilterBillSheet::resultOf(closed.first().first());
    }

private Q_SLOTS:
    // The translations are loaded because the periods sheet is checked against Vietnamese texts
    // and not against keys.
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        // The fake clock is set both for the process and in the services handed to the filter, so
        // that today is 15 February 2026 whichever way the time is asked for.
        Clock::setInstance(&clock);
        services = Services::process();
        services.clock = &clock;
    }
    // Runs after every test and every table row. Without it a list left registered would be found
    // by the test that opens the filter with none.
    void cleanup() { Registry::instance().remove<OrderViewCtrl>(); }
    // The clock is a member of this test object, so the process must not keep a pointer to it once
    // the object is gone.
    void cleanupTestCase() { Clock::setInstance(nullptr); }

    // Each chip of the three groups for a given day: weeks run Monday to Sunday, months end on
    // their own last day (February of a leap year on the 29th), quarters on theirs.
    void periods_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("chip");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Rows give the group and the chip by index, counted from 0, and the days in ISO form; the
        // helper turns the days into the app's own text.
        const auto row = [](const char *name, const char *today, int group, int chip, const char *label,
                             const char *from, const char *to) {
            QTest::newRow(name) << day(today) << group << chip << QString::fromUtf8(label) << dayText(from)
                                << dayText(to);
        };
        // 2026-02-15 is a Sunday.
        row("sunday: today", "2026-02-15", 0, 0, "bills_today", "2026-02-15", "2026-02-15");
        // Sunday is the last day of its week, so the week goes back six days to Monday the 9th.
        // Counting weeks from Sunday would give the 15th to the 21st.
        row("sunday: this week from the Monday before", "2026-02-15", 0, 1, "bills_thisWeek", "2026-02-09",
            "2026-02-15");
        row("sunday: this month", "2026-02-15", 0, 2, "bills_thisMonth", "2026-02-01", "2026-02-28");
        row("sunday: this year", "2026-02-15", 0, 3, "bills_thisYear", "2026-01-01", "2026-12-31");
        // One day later the week is a new one, from Monday the 16th itself to the 22nd.
        row("monday: this week to the next Sunday", "2026-02-16", 0, 1, "bills_thisWeek", "2026-02-16", "2026-02-22");
        row("monday: today", "2026-02-16", 0, 0, "bills_today", "2026-02-16", "2026-02-16");
        // 31 December 2026 is a Thursday. Its week runs from Monday the 28th to Sunday 3 January,
        // so the end day has to move into the next year.
        row("week across the year's end", "2026-12-31", 0, 1, "bills_thisWeek", "2026-12-28", "2027-01-03");
        row("leap year: this week", "2028-02-10", 0, 1, "bills_thisWeek", "2028-02-07", "2028-02-13");
        row("leap year: this month", "2028-02-10", 0, 2, "bills_thisMonth", "2028-02-01", "2028-02-29");
        row("leap year: this year", "2028-02-10", 0, 3, "bills_thisYear", "2028-01-01", "2028-12-31");
        // Month chips carry finished text, while the other chips carry a translation key that is
        // turned into text only when the sheet's properties are built.
        row("month 1", "2026-02-15", 1, 0, "Tháng 1", "2026-01-01", "2026-01-31");
        row("month 2", "2026-02-15", 1, 1, "Tháng 2", "2026-02-01", "2026-02-28");
        row("month 2 of a leap year", "2028-02-10", 1, 1, "Tháng 2", "2028-02-01", "2028-02-29");
        // Month and quarter chips take only the year from today: April and December are offered in
        // full although today is in February.
        row("month 4", "2026-02-15", 1, 3, "Tháng 4", "2026-04-01", "2026-04-30");
        row("month 12", "2026-02-15", 1, 11, "Tháng 12", "2026-12-01", "2026-12-31");
        row("quarter 1", "2026-02-15", 2, 0, "bills_quarterOne", "2026-01-01", "2026-03-31");
        // The leap day lies inside the quarter and must not shift its end, which stays 31 March.
        row("quarter 1 of a leap year", "2028-02-10", 2, 0, "bills_quarterOne", "2028-01-01", "2028-03-31");
        row("quarter 2", "2026-02-15", 2, 1, "bills_quarterTwo", "2026-04-01", "2026-06-30");
        row("quarter 3", "2026-02-15", 2, 2, "bills_quarterThree", "2026-07-01", "2026-09-30");
        row("quarter 4", "2026-02-15", 2, 3, "bills_quarterFour", "2026-10-01", "2026-12-31");
    }
    void periods()
    {
        QFETCH(QDate, today);
        QFETCH(int, group);
        QFETCH(int, chip);
        QFETCH(QString, label);
        QFETCH(QString, from);
        QFETCH(QString, to);
        const QList<PeriodGroup> groups = FilterBillPeriods::periodsFor(today);
        // A failed comparison leaves the test at once, so the lookup by group index below is not
        // reached with too few groups.
        QCOMPARE(groups.size(), 3);
        const ChipFilterModel &c = groups.at(group).chips.at(chip);
        QCOMPARE(c.label, label);
        QCOMPARE(c.fromDate, from);
        QCOMPARE(c.toDate, to);
    }

    // The groups' headings and their chips in drawing order.
    void periodGroups()
    {
        const QList<PeriodGroup> groups = FilterBillPeriods::periodsFor(QDate(2026, 2, 15));
        QCOMPARE(groups.at(0).heading, QStringLiteral("bills_suggestion"));
        QCOMPARE(groups.at(1).heading, QStringLiteral("bills_month"));
        QCOMPARE(groups.at(2).heading, QStringLiteral("bills_quarter"));
        QCOMPARE(groups.at(0).chips.size(), 4);
        QCOMPARE(groups.at(1).chips.size(), 12);
        QCOMPARE(groups.at(2).chips.size(), 4);
        // The index starts at 0 and the month at 1, so chip 0 must read "Tháng 1" and chip 11
        // "Tháng 12".
        for (int m = 0; m < 12; ++m)
            QCOMPARE(groups.at(1).chips.at(m).label, QStringLiteral("Tháng %1").arg(m + 1));
    }

    // The calendars never let the from day come after the to day.
    void pickerLimits_data()
    {
        QTest::addColumn<bool>("isFrom");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QDate>("initial");
        QTest::addColumn<QDate>("first"); // invalid: no earliest day
        QTest::addColumn<QDate>("last");  // invalid: no latest day
        const QDate today(2026, 2, 15);
        const QString from = QStringLiteral("03/02/2026");
        const QString to = QStringLiteral("10/02/2026");
        QTest::newRow("from, no days: up to today, on today") << true << ""
                                                              << "" << today << QDate() << today;
        // A chosen to day replaces today as the upper limit, and the calendar opens on it as well,
        // since no from day is set yet.
        QTest::newRow("from, to set: up to the to day, on it")
            << true << "" << to << QDate(2026, 2, 10) << QDate() << QDate(2026, 2, 10);
        // The from day decides where the calendar opens and the to day how far it goes: it opens
        // on the 3rd and ends on the 10th.
        QTest::newRow("from, both set: on the from day")
            << true << from << to << QDate(2026, 2, 3) << QDate() << QDate(2026, 2, 10);
        QTest::newRow("from, from set: up to today") << true << from << "" << QDate(2026, 2, 3) << QDate() << today;
        // The lower limit is the first of January ten years earlier, 2026 - 10 = 2016, and not the
        // same date ten years back. There is no upper limit, so later days than today can be
        // picked.
        QTest::newRow("to, no days: from ten years back, on today") << false << ""
                                                                    << "" << today << QDate(2016, 1, 1) << QDate();
        // The from day moves the lower limit only; the calendar still opens on today.
        QTest::newRow("to, from set: from the from day")
            << false << from << "" << today << QDate(2026, 2, 3) << QDate();
        QTest::newRow("to, both set: on the to day")
            << false << from << to << QDate(2026, 2, 10) << QDate(2026, 2, 3) << QDate();
        // "3/2" is not a full day in the app's form, so it limits nothing and the result equals
        // the row without any days.
        QTest::newRow("to, unreadable from: as if none") << false << "3/2"
                                                         << "" << today << QDate(2016, 1, 1) << QDate();
    }
    void pickerLimits()
    {
        QFETCH(bool, isFrom);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QDate, initial);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        const QDate today(2026, 2, 15);
        const PickerLimits limits = isFrom ? FilterBillPeriods::fromPickerLimits(from, to, today)
                                           : FilterBillPeriods::toPickerLimits(from, to, today);
        QCOMPARE(limits.initial, initial);
        // An invalid date in the table stands for no limit. It is compared as an empty optional,
        // so a limit that is present but holds an invalid date would fail.
        QCOMPARE(limits.first, first.isValid() ? std::optional<QDate>(first) : std::nullopt);
        QCOMPARE(limits.last, last.isValid() ? std::optional<QDate>(last) : std::nullopt);
    }

    // The query the sheet closes with, as the list sends it: every key, in order; the to day runs
    // to 23:59:59 so that bills of that day are in the period.
    void filterRequestWire_data()
    {
        QTest::addColumn<std::optional<int>>("status");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("both days, completed tab")
            << std::optional<int>(1) << "01/02/2026"
            << "15/02/2026"
            << QByteArray(R"({"page":0,"size":10,"sort":[],"keyword":"","status":1,)"
                          R"("fromDate":"2026-02-01 00:00:00","toDate":"2026-02-15 23:59:59"})");
        // The same day at both ends still covers 24 hours, from 00:00:00 to 23:59:59. Two
        // midnights would leave only an instant.
        QTest::newRow("one day, every status")
            << std::optional<int>() << "15/02/2026"
            << "15/02/2026"
            << QByteArray(R"({"page":0,"size":10,"sort":[],"keyword":"","status":null,)"
                          R"("fromDate":"2026-02-15 00:00:00","toDate":"2026-02-15 23:59:59"})");
        // An open end is sent as null with its key present; it is not filled in with today.
        QTest::newRow("only a from day: no to date")
            << std::optional<int>(0) << "01/02/2026"
            << ""
            << QByteArray(R"({"page":0,"size":10,"sort":[],"keyword":"","status":0,)"
                          R"("fromDate":"2026-02-01 00:00:00","toDate":null})");
        QTest::newRow("only a to day") << std::optional<int>(2) << ""
                                       << "29/02/2028"
                                       << QByteArray(R"({"page":0,"size":10,"sort":[],"keyword":"","status":2,)"
                                                     R"("fromDate":null,"toDate":"2028-02-29 23:59:59"})");
        QTest::newRow("no days") << std::optional<int>() << ""
                                 << ""
                                 << QByteArray(R"({"page":0,"size":10,"sort":[],"keyword":"","status":null,)"
                                               R"("fromDate":null,"toDate":null})");
        // "31/02/2026" has the right form but is no real day, and "x" has no form at all. Both are
        // treated as if nothing had been chosen.
        QTest::newRow("unreadable days count as none")
            << std::optional<int>() << "31/02/2026"
            << "x"
            << QByteArray(R"({"page":0,"size":10,"sort":[],"keyword":"","status":null,)"
                          R"("fromDate":null,"toDate":null})");
    }
    void filterRequestWire()
    {
        QFETCH(std::optional<int>, status);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QByteArray, json);
        // Compared as text and not as a record, because the order of the keys and the written
        // nulls are part of what is being checked.
        QCOMPARE(rec::toJsonText(FilterBillPeriods::filterRequest(status, from, to)), json);
    }

    // The two days start from the list's query each time the sheet opens.
    void startsFromTheList_data()
    {
        // An invalid variant stands for a day that the list's query does not have, which differs
        // from an empty text.
        QTest::addColumn<QVariant>("listFrom");
        QTest::addColumn<QVariant>("listTo");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("no period") << QVariant() << QVariant() << ""
                                   << "";
        QTest::newRow("a whole period") << QVariant(QStringLiteral("2026-02-01 00:00:00"))
                                        << QVariant(QStringLiteral("2026-02-15 23:59:59")) << "01/02/2026"
                                        << "15/02/2026";
        // Only the day is taken from the list's text. An end at 00:00:00 gives the same 15/02/2026
        // as one at 23:59:59.
        QTest::newRow("a period sent at the start of its last day")
            << QVariant(QStringLiteral("2026-02-09 00:00:00")) << QVariant(QStringLiteral("2026-02-15 00:00:00"))
            << "09/02/2026"
            << "15/02/2026";
        QTest::newRow("only a from day") << QVariant(QStringLiteral("2026-02-01 00:00:00")) << QVariant()
                                         << "01/02/2026"
                                         << "";
        // The list's query writes days as year-month-day with a time. The form shown on the screen
        // is not accepted there and leaves the day empty.
        QTest::newRow("unreadable: none") << QVariant(QStringLiteral("01/02/2026")) << QVariant() << ""
                                          << "";
    }
    void startsFromTheList()
    {
        QFETCH(QVariant, listFrom);
        QFETCH(QVariant, listTo);
        QFETCH(QString, from);
        QFETCH(QString, to);
        OrderRequest query;
        query.keyword = QStringLiteral("HD01");
        if (listFrom.isValid())
            query.fromDate = listFrom.toString();
        if (listTo.isValid())
            query.toDate = listTo.toString();
        // The unreadable row logs a warning while the filter starts, so it has to be announced
        // before the filter is made. Qt Test also fails the row if the announced message never
        // comes.
        if (!listFrom.toString().isEmpty() && from.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("list period unreadable")));
        auto filter = filterOver(query, 1);
        QCOMPARE(filter->fromDate(), from);
        QCOMPARE(filter->toDate(), to);
        // One day is enough to count as a period; both must be empty for the flag to be false.
        QCOMPARE(filter->hasPeriod(), !from.isEmpty() || !to.isEmpty());
    }

    // Opened with no list registered: no days, and the query has every status.
    void withoutAList()
    {
        // Built by hand, because the usual helper would register a list. The days chosen still
        // reach the closing query; only the tab is unknown, and an unknown tab means every status.
        FilterBillCtrlImp filter(services);
        filter.onInit();
        QVERIFY(!filter.billCtrl());
        QVERIFY(filter.fromDate().isEmpty());
        QVERIFY(filter.toDate().isEmpty());
        filter.setFromDate(QStringLiteral("01/02/2026"));
        const auto request = closing(filter, &FilterBillCtrl::apply);
        QVERIFY(request);
        QCOMPARE(request->status, std::nullopt);
        QCOMPARE(request->fromDate, std::optional<QString>(QStringLiteral("2026-02-01 00:00:00")));
        QCOMPARE(request->toDate, std::nullopt);
    }

    // "Áp dụng" keeps the selected tab, drops the keyword and the page, and sends the days chosen.
    void applyKeepsTheTab()
    {
        OrderRequest query;
        // Page 3 of the old result may not exist in the new one, so the query must start from the
        // first page again.
        query.page = 3;
        query.keyword = QStringLiteral("HD01");
        query.fromDate = QStringLiteral("2026-01-01 00:00:00");
        auto filter = filterOver(query, 2);
        // Only the to day is changed here. The from day in the result was taken over from the
        // list's query when the filter started.
        filter->setToDate(QStringLiteral("15/02/2026"));
        const auto request = closing(*filter, &FilterBillCtrl::apply);
        QVERIFY(request);
        OrderRequest expected;
        expected.status = 2;
        expected.fromDate = QStringLiteral("2026-01-01 00:00:00");
        expected.toDate = QStringLiteral("2026-02-15 23:59:59");
        // The expected query is a default one with three fields set, so an old page or keyword
        // that came through would make the two differ.
        QCOMPARE(*request, expected);
    }

    // "Bỏ lọc" keeps the selected tab and clears the keyword and both days, whatever was chosen.
    void removeFilterKeepsTheTab_data()
    {
        QTest::addColumn<std::optional<int>>("status");
        QTest::newRow("processing tab") << std::optional<int>(0);
        QTest::newRow("every status") << std::optional<int>();
    }
    void removeFilterKeepsTheTab()
    {
        QFETCH(std::optional<int>, status);
        OrderRequest query;
        query.keyword = QStringLiteral("HD01");
        query.fromDate = QStringLiteral("2026-02-01 00:00:00");
        query.toDate = QStringLiteral("2026-02-15 23:59:59");
        auto filter = filterOver(query, status);
        // The filter holds both days at this point, yet the result must have neither: this way of
        // closing ignores what the sheet shows and sends the tab alone.
        const auto request = closing(*filter, &FilterBillCtrl::removeFilter);
        QVERIFY(request);
        OrderRequest expected;
        expected.status = status;
        QCOMPARE(*request, expected);
        // The sheet's own days are left as they were: it is closing.
        QCOMPARE(filter->fromDate(), QStringLiteral("01/02/2026"));
    }

    // "Xóa" empties both days; the link's flag follows the days both ways, once per change.
    void clearPeriod()
    {
        auto filter = filterOver(OrderRequest{}, std::nullopt);
        QSignalSpy flag(filter.get(), &FilterBillCtrl::hasPeriodChanged);
        QSignalSpy from(filter.get(), &FilterBillCtrl::fromDateChanged);
        QSignalSpy to(filter.get(), &FilterBillCtrl::toDateChanged);
        QVERIFY(!filter->hasPeriod());
        filter->setFromDate(QStringLiteral("01/02/2026"));
        filter->setToDate(QStringLiteral("15/02/2026"));
        // The same day again is no change, so neither the day nor the flag may signal; the counts
        // below stay at 1.
        filter->setToDate(QStringLiteral("15/02/2026"));
        QVERIFY(filter->hasPeriod());
        // The flag turned true with the from day. Adding the to day leaves it true, so two days
        // set give one signal.
        QCOMPARE(flag.size(), 1);
        QCOMPARE(from.size(), 1);
        QCOMPARE(to.size(), 1);
        filter->clearPeriod();
        QVERIFY(filter->fromDate().isEmpty());
        QVERIFY(filter->toDate().isEmpty());
        QVERIFY(!filter->hasPeriod());
        // Emptying both days is one change of the flag, from true to false, which makes 2 in all.
        // A signal for each day would make more.
        QCOMPARE(flag.size(), 2);
        // Clearing does not close the sheet by itself; applying afterwards sends both days as
        // null, so the list goes back to having no period.
        const auto request = closing(*filter, &FilterBillCtrl::apply);
        QVERIFY(request);
        QCOMPARE(request->fromDate, std::nullopt);
        QCOMPARE(request->toDate, std::nullopt);
    }

    // The periods sheet is given translated texts and the chip width of the layout.
    void periodsSheetProperties()
    {
        FilterBillCtrlImp filter(services);
        // The groups still hold translation keys for their headings; this call turns them into
        // text and packs groups and chips into plain maps and lists that the sheet can read.
        const QVariantMap p = filter.periodsProperties(FilterBillPeriods::periodsFor(QDate(2026, 2, 15)));
        const QVariantList groups = p.value(QStringLiteral("groups")).toList();
        QCOMPARE(groups.size(), 3);
        const QVariantMap suggestion = groups.at(0).toMap();
        QCOMPARE(suggestion.value(QStringLiteral("heading")).toString(), QStringLiteral("Gợi ý"));
        const QVariantMap today = suggestion.value(QStringLiteral("chips")).toList().at(0).toMap();
        QCOMPARE(today.value(QStringLiteral("label")).toString(), QStringLiteral("Hôm nay"));
        // A literal text on purpose of form: it fixes day/month/year with leading zeros, which the
        // period rows above cannot do since they use the app's own formatter.
        QCOMPARE(today.value(QStringLiteral("fromDate")).toString(), QStringLiteral("15/02/2026"));
        QCOMPARE(today.value(QStringLiteral("toDate")).toString(), QStringLiteral("15/02/2026"));
        QCOMPARE(groups.at(1).toMap().value(QStringLiteral("heading")).toString(), QStringLiteral("Tháng"));
        const QVariantMap quarter4 = groups.at(2).toMap().value(QStringLiteral("chips")).toList().at(3).toMap();
        QCOMPARE(quarter4.value(QStringLiteral("label")).toString(), QStringLiteral("Quý 4"));
        const double ratio = p.value(QStringLiteral("chipWidthRatio")).toDouble();
        // The ratio depends on the device the test runs on, so the expected value is chosen by the
        // same question: 0.1 on a tablet, 0.2 otherwise.
        QCOMPARE(ratio, AppConfig::instance().isTabletDevice() ? 0.1 : 0.2);
    }

    // The bills list opens this very sheet.
    void listOpensThisSheet() { QCOMPARE(OrderViewCtrlImp::filterPage(), FilterBillSheet::sheetPage()); }

    // What the list cannot read is nothing, as a dismissal is.
    void unreadableResult_data()
    {
        QTest::addColumn<QVariant>("closedWith");
        QTest::newRow("dismissed") << QVariant();
        QTest::newRow("not a map") << QVariant(QStringLiteral("x"));
    }
    void unreadableResult()
    {
        QFETCH(QVariant, closedWith);
        // A wrong type and a dismissal both give no query at all, which the list can tell apart
        // from a query whose days are empty.
        QVERIFY(!FilterBillSheet::resultOf(closedWith));
    }

private:
    // Declared before the services that point to it. Members are destroyed in reverse order, so
    // the clock outlives them.
    FakeClock clock{QDateTime(QDate(2026, 2, 15), QTime(15, 0))};
    Services services;
};

QTEST_MAIN(TestBillFilter)
#include "tst_billfilter.moc"
