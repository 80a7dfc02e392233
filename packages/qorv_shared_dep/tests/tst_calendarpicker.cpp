// The calendar and time sheets of the forms: the month calendar choosing one day with nothing
// preselected, or several days with a preselection, within earliest and latest days; the time of
// day as "HH:mm"; and the round trips of the sheets through UiBus.

#include "calendarpicker.h"
#include "datepickerstate.h"
#include "timepickerstate.h"

#include "platform/clock/clock.h"
#include "platform/uibus/uibus.h"

#include <QSignalSpy>
#include <QTest>

using namespace qorv;

namespace {

QVariantMap cellOf(const DatePickerState &s, int day)
{
    for (const QVariant &c : s.cells()) {
        const QVariantMap m = c.toMap();
        if (m.value(QStringLiteral("inMonth")).toBool() && m.value(QStringLiteral("day")).toInt() == day)
            return m;
    }
    return {};
}

QVariantMap topSheetProperties()
{
    return UiBus::instance().sheets().constLast().toMap().value(QStringLiteral("properties")).toMap();
}

} // namespace

class TestCalendarPicker : public QObject
{
    Q_OBJECT

    FakeClock m_clock{QDateTime(QDate(2024, 5, 7), QTime(9, 0))};

private Q_SLOTS:
    void init()
    {
        m_clock.setNow(QDateTime(QDate(2024, 5, 7), QTime(9, 41)));
        Clock::setInstance(&m_clock);
        UiBus::instance().reset();
    }
    void cleanup()
    {
        UiBus::instance().reset();
        Clock::setInstance(nullptr);
    }

    void singleDayWithNothingPreselected()
    {
        DatePickerState s;
        s.setOptionalInitial(true);
        s.setFirstDate(QStringLiteral("2024-05-03"));
        s.setLastDate(QStringLiteral("2034-05-03"));
        // No initial day: nothing chosen, today's month on screen.
        QVERIFY(!s.hasSelection());
        QCOMPARE(s.selectedDate(), QString());
        QCOMPARE(s.shownMonth(), 5);
        QVERIFY(!cellOf(s, 7).value(QStringLiteral("selected")).toBool());
        QVERIFY(cellOf(s, 7).value(QStringLiteral("today")).toBool());
        // A day before the earliest cannot be chosen; one inside can.
        QVERIFY(!s.toggle(QStringLiteral("2024-05-02")));
        QVERIFY(!s.hasSelection());
        QVERIFY(s.toggle(QStringLiteral("2024-05-20")));
        QCOMPARE(s.selectedDate(), QStringLiteral("2024-05-20"));
        // In the one-day mode a second tap on the day keeps it chosen.
        QVERIFY(s.toggle(QStringLiteral("2024-05-20")));
        QCOMPARE(s.selectedDate(), QStringLiteral("2024-05-20"));
        // An initial day is preselected and shown.
        s.setInitialDate(QStringLiteral("2025-02-14"));
        QCOMPARE(s.selectedDate(), QStringLiteral("2025-02-14"));
        QCOMPARE(s.shownYear(), 2025);
        QCOMPARE(s.shownMonth(), 2);
    }

    void withoutTheOptionTheDialogPickerStillOpensOnToday()
    {
        // The dialog picker's users see what they saw: no initial day means today.
        DatePickerState s;
        QVERIFY(!s.multiple());
        QVERIFY(!s.optionalInitial());
        QCOMPARE(s.selectedDate(), QStringLiteral("2024-05-07"));
        QVERIFY(s.hasSelection());
    }

    void severalDays()
    {
        DatePickerState s;
        s.setMultiple(true);
        s.setFirstDate(QStringLiteral("2024-05-01"));
        s.setLastDate(QStringLiteral("2024-06-30"));
        // The preselection is kept ascending, repeats once; it opens on the first preselected month.
        s.setSelectedDates({QStringLiteral("2024-06-12"), QStringLiteral("2024-06-02"), QStringLiteral("2024-06-12"),
            QStringLiteral("not a day")});
        QCOMPARE(s.selectedDates(), (QStringList{QStringLiteral("2024-06-02"), QStringLiteral("2024-06-12")}));
        QCOMPARE(s.shownMonth(), 6);
        QVERIFY(cellOf(s, 2).value(QStringLiteral("selected")).toBool());
        QVERIFY(cellOf(s, 12).value(QStringLiteral("selected")).toBool());
        QVERIFY(!cellOf(s, 7).value(QStringLiteral("selected")).toBool());
        QVERIFY(s.hasSelection());

        QSignalSpy selection(&s, &DatePickerState::selectionChanged);
        // A tap adds a day in its place, a second tap takes it out again.
        QVERIFY(s.toggle(QStringLiteral("2024-06-05")));
        QCOMPARE(s.selectedDates(),
            (QStringList{QStringLiteral("2024-06-02"), QStringLiteral("2024-06-05"), QStringLiteral("2024-06-12")}));
        QVERIFY(s.toggle(QStringLiteral("2024-06-02")));
        QCOMPARE(s.selectedDates(), (QStringList{QStringLiteral("2024-06-05"), QStringLiteral("2024-06-12")}));
        QCOMPARE(selection.count(), 2);
        // Outside the limits nothing changes.
        QVERIFY(!s.toggle(QStringLiteral("2024-07-01")));
        QCOMPARE(selection.count(), 2);
        QVERIFY(s.toggle(QStringLiteral("2024-06-05")));
        QVERIFY(s.toggle(QStringLiteral("2024-06-12")));
        QVERIFY(!s.hasSelection());
        QCOMPARE(s.selectedDates(), QStringList());
    }

    void aPreselectedDayOutsideTheLimitsIsKept()
    {
        DatePickerState s;
        s.setMultiple(true);
        s.setSelectedDates({QStringLiteral("2024-04-30"), QStringLiteral("2024-05-10")});
        s.setFirstDate(QStringLiteral("2024-05-01"));
        s.setLastDate(QStringLiteral("2024-05-31"));
        QCOMPARE(s.selectedDates(), (QStringList{QStringLiteral("2024-04-30"), QStringLiteral("2024-05-10")}));
        // The calendar opens within the limits.
        QCOMPARE(s.shownMonth(), 5);
    }

    void timeOfDay_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("opens");
        QTest::newRow("a time given") << QStringLiteral("08:30") << QStringLiteral("08:30");
        QTest::newRow("an hour of one digit") << QStringLiteral("7:05") << QStringLiteral("07:05");
        QTest::newRow("nothing: the time now") << QString() << QStringLiteral("09:41");
        QTest::newRow("unreadable: the time now") << QStringLiteral("25:00") << QStringLiteral("09:41");
    }
    void timeOfDay()
    {
        QFETCH(QString, initial);
        TimePickerState s;
        s.setInitialTime(initial);
        QTEST(s.text(), "opens");
    }

    void timeOfDayTurns()
    {
        TimePickerState s;
        s.setInitialTime(QStringLiteral("10:00"));
        QSignalSpy changed(&s, &TimePickerState::timeChanged);
        s.setHour(7);
        s.setMinute(5);
        QCOMPARE(s.text(), QStringLiteral("07:05"));
        QCOMPARE(changed.count(), 2);
        // Out of range: nothing moves.
        s.setHour(24);
        s.setMinute(60);
        s.setHour(-1);
        QCOMPARE(s.text(), QStringLiteral("07:05"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(TimePickerState::format(QTime(23, 59)), QStringLiteral("23:59"));
        QCOMPARE(TimePickerState::format(QTime()), QString());
        QCOMPARE(TimePickerState::parse(QStringLiteral(" 9:15 ")), QTime(9, 15));
        QVERIFY(!TimePickerState::parse(QStringLiteral("9h15")).isValid());
    }

    void oneDayThroughTheBus()
    {
        // GIVEN the sheet opened on no day, with an earliest and a latest day
        std::optional<QDate> chosen;
        bool done = false;
        auto open = [&](std::optional<QDate> initial, std::optional<QDate> first,
                        std::optional<QDate> last) -> QCoro::Task<> {
            chosen = co_await CalendarPicker::pickDate(UiBus::instance(), initial, first, last);
            done = true;
        };
        open(std::nullopt, QDate(2024, 5, 7), QDate(2034, 5, 7));
        auto &bus = UiBus::instance();
        QCOMPARE(bus.openSheetCount(), 1);
        QCOMPARE(bus.sheets().constFirst().toMap().value(QStringLiteral("component")).toUrl(),
            CalendarPicker::calendarSheet());
        QVariantMap props = topSheetProperties();
        QVERIFY(!props.contains(QStringLiteral("initialDate")));
        QCOMPARE(props.value(QStringLiteral("firstDate")).toString(), QStringLiteral("2024-05-07"));
        QCOMPARE(props.value(QStringLiteral("lastDate")).toString(), QStringLiteral("2034-05-07"));
        QCOMPARE(props.value(QStringLiteral("title")).toString(), QStringLiteral("label_selectDate"));
        // WHEN the user confirms a day THEN it comes back
        QVERIFY(bus.closeTopSheet(QStringLiteral("2024-06-01")));
        QTRY_VERIFY(done);
        QCOMPARE(chosen, std::optional(QDate(2024, 6, 1)));

        // Without limits: 1 January 1900 to 31 December 2100; the initial day is passed on.
        done = false;
        open(QDate(2024, 5, 9), std::nullopt, std::nullopt);
        props = topSheetProperties();
        QCOMPARE(props.value(QStringLiteral("initialDate")).toString(), QStringLiteral("2024-05-09"));
        QCOMPARE(props.value(QStringLiteral("firstDate")).toString(), QStringLiteral("1900-01-01"));
        QCOMPARE(props.value(QStringLiteral("lastDate")).toString(), QStringLiteral("2100-12-31"));
        // Leaving without a choice gives nothing.
        QVERIFY(bus.closeTopSheet());
        QTRY_VERIFY(done);
        QVERIFY(!chosen);
    }

    void severalDaysThroughTheBus()
    {
        std::optional<QList<QDate>> chosen;
        bool done = false;
        const QList<QDate> preselected{QDate(2024, 5, 12), QDate(2024, 5, 2)};
        auto open = [&]() -> QCoro::Task<> {
            chosen = co_await CalendarPicker::pickDates(
                UiBus::instance(), preselected, QDate(2024, 5, 1), QDate(2024, 5, 31));
            done = true;
        };
        open();
        auto &bus = UiBus::instance();
        const QVariantMap props = topSheetProperties();
        QVERIFY(props.value(QStringLiteral("multiple")).toBool());
        QCOMPARE(props.value(QStringLiteral("preselectedDates")).toStringList(),
            (QStringList{QStringLiteral("2024-05-12"), QStringLiteral("2024-05-02")}));
        // The days come back ascending.
        QVERIFY(bus.closeTopSheet(QVariantList{QStringLiteral("2024-05-20"), QStringLiteral("2024-05-02")}));
        QTRY_VERIFY(done);
        QCOMPARE(chosen, std::optional(QList<QDate>{QDate(2024, 5, 2), QDate(2024, 5, 20)}));

        // Confirming with no day chosen gives an empty list, not nothing.
        done = false;
        open();
        QVERIFY(bus.closeTopSheet(QVariantList{}));
        QTRY_VERIFY(done);
        QVERIFY(chosen.has_value());
        QVERIFY(chosen->isEmpty());

        // Cancel gives nothing.
        done = false;
        open();
        QVERIFY(bus.closeTopSheet());
        QTRY_VERIFY(done);
        QVERIFY(!chosen);
    }

    void timeThroughTheBus()
    {
        std::optional<QTime> chosen;
        bool done = false;
        auto open = [&](QTime initial) -> QCoro::Task<> {
            chosen = co_await CalendarPicker::pickTime(UiBus::instance(), initial);
            done = true;
        };
        open(QTime(8, 0));
        auto &bus = UiBus::instance();
        QCOMPARE(
            bus.sheets().constFirst().toMap().value(QStringLiteral("component")).toUrl(), CalendarPicker::timeSheet());
        QVariantMap props = topSheetProperties();
        QCOMPARE(props.value(QStringLiteral("initialTime")).toString(), QStringLiteral("08:00"));
        QCOMPARE(props.value(QStringLiteral("title")).toString(), QStringLiteral("label_selectTime"));
        QVERIFY(bus.closeTopSheet(QStringLiteral("07:05")));
        QTRY_VERIFY(done);
        QCOMPARE(chosen, std::optional(QTime(7, 5)));

        // No initial time: the sheet opens on the time now (an empty text); cancel gives nothing.
        done = false;
        open(QTime());
        props = topSheetProperties();
        QCOMPARE(props.value(QStringLiteral("initialTime")).toString(), QString());
        QVERIFY(bus.closeTopSheet());
        QTRY_VERIFY(done);
        QVERIFY(!chosen);
    }
};

QTEST_GUILESS_MAIN(TestCalendarPicker)
#include "tst_calendarpicker.moc"
