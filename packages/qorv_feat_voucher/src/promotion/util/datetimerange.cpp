/*
 * Works out which weekdays, month numbers and day numbers fall between two dates. The three range
 * queries first settle a missing end, then a range of one day, before the general case. The day
 * query builds on the month query, because the number of distinct months decides how its days are
 * gathered. Months and days go through a std::set, which drops repeats and yields ascending order.
 */
#include "datetimerange.h"

#include "util/weekdays.h"

#include <algorithm>
#include <set>

namespace qorv::promotion {

namespace {
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::number(n);
    return out;
}

QStringList texts(const std::set<int> &values)
{
    QStringList out;
    for (int n : values)
        out << QString::number(n);
    return out;
}
} // namespace

const QStringList &DateTimeRange::monthRange()
{
    static const QStringList all = numbers(1, 12);
    return all;
}

const QStringList &DateTimeRange::dayRange()
{
    static const QStringList all = numbers(1, 31);
    return all;
}

QStringList DateTimeRange::getWeekdayRange(const QDateTime &start, const QDateTime &end)
{
    if (!end.isValid())
        return WeekDays::labels();
    const QDate from = start.date();
    const QDate to = end.date();
    if (from == to)
        return {WeekDays::labelOfDay(from.dayOfWeek())};
    // A difference of 7 spans eight dates, so the whole week is present. A difference of 6 falls
    // through and still gives seven labels: Tuesday (2) to Monday (1) skips nothing below.
    if (from.daysTo(to) >= 7)
        return WeekDays::labels();
    const int first = from.dayOfWeek();
    const int last = to.dayOfWeek();
    QStringList out;
    if (first < last) {
        for (int d = first; d <= last; ++d)
            out << WeekDays::labelOfDay(d);
        return out;
    }
    // Over a Sunday: every weekday but those strictly between the end's and the start's.
    for (int d = 1; d <= 7; ++d) {
        // Friday (5) to Monday (1) skips 2, 3 and 4, leaving 1, 5, 6 and 7 in Monday-first order.
        if (d > last && d < first)
            continue;
        out << WeekDays::labelOfDay(d);
    }
    return out;
}

QStringList DateTimeRange::getMonthRange(const QDateTime &start, const QDateTime &end)
{
    if (!end.isValid())
        return monthRange();
    const QDate from = start.date();
    const QDate to = end.date();
    if (from == to)
        return {QString::number(from.month())};
    std::set<int> months;
    for (QDate walk = from; walk < to; walk = QDate(walk.year(), walk.month(), 1).addMonths(1))
        months.insert(walk.month());
    // The walk stops before the end date, so an end on the 1st is not visited: 15 Jan to 1 Mar
    // collects 1 and 2, and 3 is added here.
    if (to.day() == 1)
        months.insert(to.month());
    return texts(months);
}

QStringList DateTimeRange::getDayRange(const QDateTime &start, const QDateTime &end)
{
    if (!end.isValid())
        return dayRange();
    const QDate from = start.date();
    const QDate to = end.date();
    if (from == to)
        return {QString::number(from.day())};
    const qsizetype months = getMonthRange(start, end).size();
    if (months >= 3)
        return dayRange();
    std::set<int> days;
    if (months == 1) {
        for (int d = from.day(); d <= to.day(); ++d)
            days.insert(d);
    } else if (months == 2) {
        // 30 Jan to 2 Feb gives 30 and 31 here, then 1 and 2 below, returned as 1, 2, 30, 31.
        for (int d = from.day(); d <= from.daysInMonth(); ++d)
            days.insert(d);
        for (int d = 1; d <= to.day(); ++d)
            days.insert(d);
    }
    return texts(days);
}

} // namespace qorv::promotion
