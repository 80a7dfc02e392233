// The logic behind the view builders: emoji removal, the date picker's limits and its month
// grid, and the picker's round trip through UiBus.

#include "datepickerstate.h"
#include "datetimepicker.h"
#include "platform/clock/clock.h"
#include "platform/uibus/uibus.h"
#include "utilwidget.h"

#include <QSignalSpy>
#include <QTest>

using namespace qorv;

// The tests share two process-wide objects, the Clock instance and UiBus, and the FakeClock that
// the first one points to. QtTest runs init() before and cleanup() after each test function and
// each data row, so a row may move the clock or leave a sheet open without the next one seeing it.
// "Today" and the default limits rest on this clock, not on the machine's.
class TestViewBuilders : public QObject
{
    Q_OBJECT

    FakeClock m_clock{QDateTime(QDate(2024, 5, 7), QTime(9, 0))};

private Q_SLOTS:
    void init()
    {
        // pickerLimits() moves the clock to the day of its row, so the time is put back here and
        // not only in the member's initializer.
        m_clock.setNow(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
        Clock::setInstance(&m_clock);
        UiBus::instance().reset();
    }
    void cleanup()
    {
        UiBus::instance().reset();
        // m_clock is a member of this object, so the global pointer is cleared before it can
        // outlive the test.
        Clock::setInstance(nullptr);
    }

    void emojiRemoval_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Vietnamese text stays") << u"Cà phê sữa đá"_qs << u"Cà phê sữa đá"_qs;
        // Unicode counts digits, # and * as emoji because keycaps are built on them, so a pattern
        // on that property alone would delete them from plain text.
        QTest::newRow("digits, # and * alone stay") << u"Coca 1.5L #2 *"_qs << u"Coca 1.5L #2 *"_qs;
        QTest::newRow("a single emoji") << u"Trà sữa 🧋"_qs << u"Trà sữa "_qs;
        QTest::newRow("Emoji 14.0 (melting face)") << u"a🫠b"_qs << u"ab"_qs;
        // The heart is followed by U+FE0F, an invisible character that must go with it, or the
        // comparison fails on text that looks the same.
        QTest::newRow("with the presentation selector") << u"❤️ yêu"_qs << u" yêu"_qs;
        QTest::newRow("text presentation, no selector") << u"❤ yêu"_qs << u" yêu"_qs;
        QTest::newRow("family joined by ZWJ") << u"Gia đình 👨‍👩‍👧‍👦"_qs << u"Gia đình "_qs;
        QTest::newRow("skin tone") << u"👍🏽Tốt"_qs << u"Tốt"_qs;
        QTest::newRow("skin tone, ZWJ and sign") << u"x🏃🏻‍♂️y"_qs << u"xy"_qs;
        QTest::newRow("selector inside a ZWJ sequence") << u"👁️‍🗨️!"_qs << u"!"_qs;
        QTest::newRow("rainbow flag") << u"🏳️‍🌈"_qs << QString();
        QTest::newRow("country flag") << u"🇻🇳 Việt Nam"_qs << u" Việt Nam"_qs;
        QTest::newRow("two flags in a row") << u"🇻🇳🇯🇵"_qs << QString();
        QTest::newRow("subdivision flag (tags)")
            << QStringLiteral("x\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007Fy") << u"xy"_qs;
        QTest::newRow("keycap") << u"1️⃣ Số một"_qs << u" Số một"_qs;
        QTest::newRow("keycap without selector") << QStringLiteral("#\u20E3") << QString();
        QTest::newRow("a lone joiner stays") << QStringLiteral("a\u200Db") << QStringLiteral("a\u200Db");
        QTest::newRow("emoji of the basic set: trade mark") << u"Nescafé™"_qs << u"Nescafé"_qs;
    }
    void emojiRemoval()
    {
        QFETCH(QString, text);
        QTEST(UtilWidget::removeEmoji(text), "expected");
        // The pattern is built once.
        QCOMPARE(&UtilWidget::emojiRegExp(), &UtilWidget::emojiRegExp());
        // An invalid QRegularExpression matches nothing, which the rows whose text stays unchanged
        // would not notice.
        QVERIFY(UtilWidget::emojiRegExp().isValid());
    }

    void pickerLimits_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("initial");
        QTest::addColumn<QDate>("minTime");
        QTest::addColumn<QDate>("maxTime");
        QTest::addColumn<QDate>("opens");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        // An invalid QDate marks an absent value; pickerLimits() turns it into nullopt for the two
        // limits but passes it as it is for the initial day.
        const QDate none;
        const QDate today(2024, 5, 7);
        // With no limits the range starts on 1 January ten years before today's year and ends on 1
        // January of the year after the initial day's: 2024 gives 2014 and 2025.
        QTest::newRow("no limits") << today << today << none << none << today << QDate(2014, 1, 1) << QDate(2025, 1, 1);
        QTest::newRow("no limits, another year") << QDate(2031, 2, 1) << QDate(2031, 2, 1) << none << none
                                                 << QDate(2031, 2, 1) << QDate(2021, 1, 1) << QDate(2032, 1, 1);
        // The default last day follows the initial day's year, the default first day today's.
        QTest::newRow("initial in an earlier year") << today << QDate(2019, 3, 10) << none << none << QDate(2019, 3, 10)
                                                    << QDate(2014, 1, 1) << QDate(2020, 1, 1);
        QTest::newRow("up to today (first day of a range)")
            << today << QDate(2024, 4, 1) << none << today << QDate(2024, 4, 1) << QDate(2014, 1, 1) << today;
        QTest::newRow("from the first day on (last day of a range)")
            << today << today << QDate(2024, 4, 1) << none << today << QDate(2024, 4, 1) << QDate(2025, 1, 1);
        QTest::newRow("initial after the last day opens on it")
            << today << QDate(2024, 6, 1) << none << QDate(2024, 5, 20) << QDate(2024, 5, 20) << QDate(2014, 1, 1)
            << QDate(2024, 5, 20);
        // The last day is expected to follow the initial day after its move: 1 June 2010 becomes 1
        // January 2014, and 2014 + 1 gives 2015. Counted from 2010 it would be 1 January 2011,
        // before the first day.
        QTest::newRow("initial before the first day opens on it")
            << today << QDate(2010, 6, 1) << none << none << QDate(2014, 1, 1) << QDate(2014, 1, 1)
            << QDate(2015, 1, 1);
        // The minimum, 1 June, lies after the maximum, 1 May; the maximum wins and all three
        // results become that day.
        QTest::newRow("crossed limits offer the last day alone")
            << today << today << QDate(2024, 6, 1) << QDate(2024, 5, 1) << QDate(2024, 5, 1) << QDate(2024, 5, 1)
            << QDate(2024, 5, 1);
        QTest::newRow("no initial day: today")
            << today << none << none << none << today << QDate(2014, 1, 1) << QDate(2025, 1, 1);
    }
    void pickerLimits()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, initial);
        QFETCH(QDate, minTime);
        QFETCH(QDate, maxTime);
        m_clock.setNow(QDateTime(today, QTime(23, 59)));
        const auto l = DateTimePicker::limits(initial, minTime.isValid() ? std::optional(minTime) : std::nullopt,
            maxTime.isValid() ? std::optional(maxTime) : std::nullopt);
        QTEST(l.initial, "opens");
        QTEST(l.first, "first");
        QTEST(l.last, "last");
    }

    void pickerHeight()
    {
        QCOMPARE(DateTimePicker::pickerHeight(true, 844), 310.0);
        QCOMPARE(DateTimePicker::pickerHeight(false, 844), 844 / 2.1);
    }

    void monthGrid()
    {
        DatePickerState s;
        // The caller's properties may come in any order.
        s.setLastDate(QStringLiteral("2024-06-10"));
        s.setInitialDate(QStringLiteral("2024-05-07"));
        s.setFirstDate(QStringLiteral("2024-05-03"));
        QCOMPARE(s.selectedDate(), QStringLiteral("2024-05-07"));
        QCOMPARE(s.firstDate(), QStringLiteral("2024-05-03"));
        QCOMPARE(s.lastDate(), QStringLiteral("2024-06-10"));
        QCOMPARE(s.monthTitle(), u"Tháng 5 2024"_qs);
        QCOMPARE(s.headline(), u"Th 3, 7 thg 5"_qs);
        QCOMPARE(s.dayNames(), (QStringList{u"T2"_qs, u"T3"_qs, u"T4"_qs, u"T5"_qs, u"T6"_qs, u"T7"_qs, u"CN"_qs}));

        // 1 May 2024 is a Wednesday: two blank cells before it, the week starting on Monday.
        const QVariantList cells = s.cells();
        // Six full weeks of seven cells. May 2024 uses 2 + 31 = 33 of them, and the other nine at
        // the end are blank.
        QCOMPARE(cells.size(), 42);
        QCOMPARE(cells.at(0).toMap().value(QStringLiteral("day")).toInt(), 0);
        QVERIFY(!cells.at(1).toMap().value(QStringLiteral("inMonth")).toBool());
        const QVariantMap first = cells.at(2).toMap();
        QCOMPARE(first.value(QStringLiteral("day")).toInt(), 1);
        QCOMPARE(first.value(QStringLiteral("date")).toString(), QStringLiteral("2024-05-01"));
        QVERIFY(!first.value(QStringLiteral("enabled")).toBool());              // before the first day
        QVERIFY(cells.at(4).toMap().value(QStringLiteral("enabled")).toBool()); // 3 May
        // A day sits at index blanks + day - 1, so 7 May is at 2 + 7 - 1 = 8. It is also today, by
        // the clock set in init().
        const QVariantMap seventh = cells.at(8).toMap();
        QVERIFY(seventh.value(QStringLiteral("selected")).toBool());
        QVERIFY(seventh.value(QStringLiteral("today")).toBool());
        QCOMPARE(cells.at(32).toMap().value(QStringLiteral("day")).toInt(), 31);
        QCOMPARE(cells.at(33).toMap().value(QStringLiteral("day")).toInt(), 0);

        // Browsing stays within the months of the limits.
        QVERIFY(!s.canPrevious());
        s.previousMonth();
        QCOMPARE(s.shownMonth(), 5);
        QVERIFY(s.canNext());
        QSignalSpy shown(&s, &DatePickerState::shownChanged);
        s.nextMonth();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(s.shownMonth(), 6);
        QVERIFY(!s.canNext());
        s.nextMonth();
        QCOMPARE(s.shownMonth(), 6);

        // Only the days of the limits can be chosen.
        QSignalSpy selection(&s, &DatePickerState::selectionChanged);
        // One day past each end and a text that is no date: pick() returns false and sends no
        // signal, while the last day itself, 10 June, is accepted.
        QVERIFY(!s.pick(QStringLiteral("2024-06-11")));
        QVERIFY(!s.pick(QStringLiteral("2024-05-02")));
        QVERIFY(!s.pick(QStringLiteral("not a day")));
        QCOMPARE(selection.count(), 0);
        QVERIFY(s.pick(QStringLiteral("2024-06-10")));
        QCOMPARE(selection.count(), 1);
        QCOMPARE(s.selectedDate(), QStringLiteral("2024-06-10"));
    }

    void arrowsFollowTheLimits()
    {
        DatePickerState s;
        s.setInitialDate(QStringLiteral("2024-05-07"));
        QVERIFY(s.canNext()); // up to 1 January 2025
        // canNext() changes while the month shown stays, yet shownChanged is the signal expected
        // to announce it.
        QSignalSpy shown(&s, &DatePickerState::shownChanged);
        // A last day in the month on screen: no next month, and the view hears of it.
        s.setLastDate(QStringLiteral("2024-05-20"));
        QVERIFY(!s.canNext());
        QVERIFY(shown.count() >= 1);
    }

    void yearList()
    {
        DatePickerState s;
        s.setInitialDate(QStringLiteral("2024-05-07")); // defaults: 2014-01-01 to 2025-01-01
        const QVariantList years = s.years();
        // Both ends count: 2025 - 2014 + 1 = 12, even though 1 January is the sole day of 2025
        // within the limits. Index 10 is then 2014 + 10 = 2024, the selected year.
        QCOMPARE(years.size(), 12);
        QCOMPARE(years.first().toMap().value(QStringLiteral("year")).toInt(), 2014);
        QCOMPARE(years.last().toMap().value(QStringLiteral("year")).toInt(), 2025);
        QVERIFY(years.at(10).toMap().value(QStringLiteral("selected")).toBool());
        s.setYearMode(true);
        // A year shows the same month there, moved into the limits; the day chosen stays.
        s.pickYear(2025);
        QVERIFY(!s.yearMode());
        QCOMPARE(s.shownYear(), 2025);
        // May 2025 lies beyond 1 January 2025, so the month is moved back to January.
        QCOMPARE(s.shownMonth(), 1);
        s.pickYear(2016);
        QCOMPARE(s.shownYear(), 2016);
        QCOMPARE(s.shownMonth(), 1);
        QCOMPARE(s.selectedDate(), QStringLiteral("2024-05-07"));
    }

    void pickerGivesBackTheChosenDay()
    {
        // GIVEN the picker opened without limits
        std::optional<QDate> chosen;
        bool done = false;
        // The coroutine reaches chosen and done through the lambda's captures after it resumes, so
        // the lambda must be a named local that outlives it; a temporary would be gone by then.
        auto open = [&]() -> QCoro::Task<> {
            chosen = co_await DateTimePicker::buildDateTimePicker(QDate(2024, 5, 7));
            done = true;
        };
        // A QCoro task starts at once and runs up to its co_await, so the sheet is on the bus when
        // the call returns.
        open();
        auto &bus = UiBus::instance();
        QCOMPARE(bus.openSheetCount(), 1);
        const QVariantMap sheet = bus.sheets().constFirst().toMap();
        QCOMPARE(sheet.value(QStringLiteral("component")).toUrl(), DateTimePicker::component());
        const QVariantMap props = sheet.value(QStringLiteral("properties")).toMap();
        QCOMPARE(props.value(QStringLiteral("initialDate")).toString(), QStringLiteral("2024-05-07"));
        QCOMPARE(props.value(QStringLiteral("firstDate")).toString(), QStringLiteral("2014-01-01"));
        QCOMPARE(props.value(QStringLiteral("lastDate")).toString(), QStringLiteral("2025-01-01"));
        QVERIFY(sheet.value(QStringLiteral("dismissible")).toBool());
        // WHEN the user confirms a day
        QVERIFY(bus.closeTopSheet(QStringLiteral("2024-05-09")));
        // The coroutine may resume from the event loop, so the test lets the loop run until done
        // is set.
        QTRY_VERIFY(done);
        // THEN it comes back
        QCOMPARE(chosen, std::optional(QDate(2024, 5, 9)));

        // Leaving without a choice (a tap outside, cancel, back) gives nothing.
        done = false;
        // done was reset so that the wait below cannot pass on the first round's value. chosen
        // still holds 9 May, so an empty one afterwards shows that nullopt was really assigned.
        open();
        QVERIFY(bus.closeTopSheet());
        QTRY_VERIFY(done);
        QVERIFY(!chosen);
    }
};

QTEST_GUILESS_MAIN(TestViewBuilders)
#include "tst_viewbuilders.moc"
