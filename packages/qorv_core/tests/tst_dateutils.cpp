/*
 * Checks the helpers that turn dates into relative words, weekday names and fixed text patterns,
 * and those that read them back. The relative forms depend on now, so their tests install a fake
 * clock for the length of one row; the pattern conversions depend on their arguments alone and run
 * without one. Unreadable input is covered throughout, because the helpers differ in what they
 * give back for it: the text unchanged, an empty text, a null text or an invalid date.
 */
#include "platform/clock/clock.h"
#include "platform/tr/tr.h"
#include "utils/dateutils.h"

#include <QTest>

using namespace qorv;

namespace {
// Builds the expected text through the same translation call, so the rows do not depend on its
// wording.
QString daysAgo(int n)
{
    return QString::number(n) + QLatin1Char(' ') + tr_(QStringLiteral("notification_daysAgo"));
}

// Installs a fake process clock for one test function.
struct ClockAt
{
    // The clock must stay where it is while installed, since the global pointer refers to this
    // member.
    explicit ClockAt(const QDateTime &now)
        : clock(now)
    {
        Clock::setInstance(&clock);
    }
    // Clears the pointer before the clock member is destroyed, also when a failed check leaves the
    // test early.
    ~ClockAt() { Clock::setInstance(nullptr); }
    FakeClock clock;
};
} // namespace

class TestDateUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The day is read as its midnight and whole 24-hour steps up to now are counted. The expected
    // text is compared as it stands, without a further translation.
    void convertDateVN_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("expected");
        const QDateTime wed(QDate(2024, 5, 15), QTime(9, 0));
        QTest::newRow("today") << wed << "2024-05-15"
                               << "home_today";
        QTest::newRow("yesterday") << wed << "2024-05-14"
                                   << "home_yesterday";
        QTest::newRow("2 days") << wed << "2024-05-13" << daysAgo(2);
        // 9 May 00:00 to 15 May 09:00 is 6 days and 9 hours, which counts as 6, the last distance
        // still given in words.
        QTest::newRow("6 days") << wed << "2024-05-09" << daysAgo(6);
        QTest::newRow("7 days: the date") << wed << "2024-05-08"
                                          << "08/05/2024";
        // Midnight of 16 May is 15 hours ahead; cut to whole days that is 0, the same as today.
        QTest::newRow("tomorrow truncates to today") << wed << "2024-05-16"
                                                     << "home_today";
        // Midnight of 17 May is 39 hours ahead, more than a whole day, so the date is written out.
        QTest::newRow("two days ahead: the date") << wed << "2024-05-17"
                                                  << "17/05/2024";
        // From midnight of the 14th to 00:30 on the 15th is 24.5 hours, just enough for one day.
        QTest::newRow("just after midnight") << QDateTime(QDate(2024, 5, 15), QTime(0, 30)) << "2024-05-14"
                                             << "home_yesterday";
        QTest::newRow("across a year end") << QDateTime(QDate(2024, 1, 2), QTime(8, 0)) << "2023-12-31" << daysAgo(2);
        // Text that is not in year-month-day form is handed back unchanged.
        QTest::newRow("unreadable stays") << wed << "15/05/2024"
                                          << "15/05/2024";
    }
    void convertDateVN()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, day);
        QFETCH(QString, expected);
        // Has to be a named variable: a temporary would take the clock away again before the next
        // line.
        ClockAt at(now);
        QCOMPARE(qorv::convertDateVN(day), expected);
    }

    void convertWeekdayVN_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("key");
        const QDateTime wed(QDate(2024, 5, 15), QTime(9, 0));
        // An invalid date counts as today.
        QTest::newRow("no date") << wed << QDateTime() << "home_today";
        QTest::newRow("today, later") << wed << QDateTime(QDate(2024, 5, 15), QTime(23, 0)) << "home_today";
        // 01:00 on the 14th is 32 hours before now, yet it is yesterday: the calendar day decides.
        QTest::newRow("yesterday") << wed << QDateTime(QDate(2024, 5, 14), QTime(1, 0)) << "home_yesterday";
        // The same weekday one week earlier gets its name and is not mistaken for today.
        QTest::newRow("a week ago") << wed << QDateTime(QDate(2024, 5, 8), QTime(12, 0)) << "shift_wednesday";
        QTest::newRow("thursday") << wed << QDateTime(QDate(2024, 5, 9), QTime(12, 0)) << "shift_thursday";
        QTest::newRow("sunday") << wed << QDateTime(QDate(2024, 5, 12), QTime(12, 0)) << "shift_sunday";
        QTest::newRow("future monday") << wed << QDateTime(QDate(2024, 5, 20), QTime(12, 0)) << "shift_monday";
        // 2024 is a leap year, so the day before 1 March is 29 February.
        QTest::newRow("first of a month") << QDateTime(QDate(2024, 3, 1), QTime(9, 0))
                                          << QDateTime(QDate(2024, 2, 29), QTime(9, 0)) << "home_yesterday";
        QTest::newRow("1 January") << QDateTime(QDate(2024, 1, 1), QTime(9, 0))
                                   << QDateTime(QDate(2023, 12, 31), QTime(9, 0)) << "home_yesterday";
    }
    void convertWeekdayVN()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, date);
        QFETCH(QString, key);
        ClockAt at(now);
        QCOMPARE(qorv::convertWeekdayVN(date), tr_(key));
    }

    void patternConversions()
    {
        QCOMPARE(convertPatternDefaultToPattern1(QStringLiteral("2024-03-05")), QStringLiteral("05/03/2024"));
        QCOMPARE(convertPatternDefaultToPattern1(QString()), QStringLiteral(""));
        // Null and empty strings compare equal in Qt, so the check above cannot tell them apart;
        // this one makes sure the result is empty but not null.
        QVERIFY(!convertPatternDefaultToPattern1(QString()).isNull());
        QCOMPARE(convertPattern1ToPatternDefault(QStringLiteral("05/03/2024")), QStringLiteral("2024-03-05"));
        QVERIFY(convertPattern1ToPatternDefault(QStringLiteral("2024-03-05")).isNull()); // wrong form: no text
        // The second argument describes the input and the third the output.
        QCOMPARE(convertPatternDefaultToPatternOther(
                     QStringLiteral("05/03/2024"), QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyyMMdd")),
            QStringLiteral("20240305"));
        QCOMPARE(convertPatternDefaultToPatternOther(QString()), QStringLiteral(""));
    }

    // The first column varies the input form, the second is the output pattern; rows without a
    // usable date expect no text.
    void changeDateString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("slashes") << "2024/03/05"
                                 << "dd/MM/yyyy"
                                 << "05/03/2024";
        QTest::newRow("dashes") << "2024-03-05"
                                << "dd/MM/yyyy"
                                << "05/03/2024";
        QTest::newRow("compact") << "20240305"
                                 << "dd/MM/yyyy"
                                 << "05/03/2024";
        QTest::newRow("with a time") << "2024-03-05T10:20:30"
                                     << "dd/MM/yyyy HH:mm"
                                     << "05/03/2024 10:20";
        QTest::newRow("space and fraction") << "2024-03-05 10:20:30.123"
                                            << "HH:mm:ss"
                                            << "10:20:30";
        // A time marked as UTC keeps its hour and is not moved to the local zone.
        QTest::newRow("UTC") << "2024-03-05T23:30:00Z"
                             << "dd/MM/yyyy HH:mm"
                             << "05/03/2024 23:30";
        // 10:00 at +07:00 is 10 - 7 = 03:00 in UTC.
        QTest::newRow("offset is written in UTC") << "2024-03-05T10:00:00+07:00"
                                                  << "HH:mm"
                                                  << "03:00";
        QTest::newRow("not a date") << "hôm qua"
                                    << "dd/MM/yyyy" << QString();
        // 2023 is not a leap year; the day is refused and not rolled over to 1 March.
        QTest::newRow("no such day") << "2023-02-29"
                                     << "dd/MM/yyyy" << QString();
    }
    void changeDateString()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(qorv::changeDateString(text, pattern), expected);
    }

    void wireForms()
    {
        // Single-digit parts throughout, so a missing leading zero would show up.
        const QDateTime t(QDate(2024, 3, 5), QTime(7, 8, 9));
        QCOMPARE(formatDateTimeToStringBE(t), QStringLiteral("2024-03-05 07:08:09"));
        // An invalid time gives a null text, not merely an empty one.
        QVERIFY(formatDateTimeToStringBE(QDateTime()).isNull());
        QCOMPARE(convertDateTimeToStringBE(t), QStringLiteral("2024-03-05"));
        QCOMPARE(convertDateTimeToStringBE(t, QStringLiteral("dd/MM/yyyy HH:mm")), QStringLiteral("05/03/2024 07:08"));
        QVERIFY(convertDateTimeToStringBE(QDateTime()).isNull());
        QCOMPARE(formatDateTimeToString(t), QStringLiteral("05/03/2024"));
        // Also accepts a plain date without a time.
        QCOMPARE(formatDateTimeToString(QDate(2024, 12, 31)), QStringLiteral("31/12/2024"));
        QCOMPARE(convertDateToStringDefault(t), QStringLiteral("2024-03-05"));

        QCOMPARE(convertStringToDate(QStringLiteral("05/03/2024 07:08"), QStringLiteral("dd/MM/yyyy HH:mm")),
            QDateTime(QDate(2024, 3, 5), QTime(7, 8)));
        // The text must match the pattern given; otherwise the result is an invalid date and not a
        // guess.
        QVERIFY(!convertStringToDate(QStringLiteral("2024-03-05"), QStringLiteral("dd/MM/yyyy")).isValid());
        // The day pattern round-trips.
        QCOMPARE(
            formatDateTimeToString(convertStringToDate(QStringLiteral("29/02/2024"), QStringLiteral("dd/MM/yyyy"))),
            QStringLiteral("29/02/2024"));
    }
};

// A console application is enough, as these helpers work on text and dates alone.
QTEST_GUILESS_MAIN(TestDateUtils)
#include "tst_dateutils.moc"
