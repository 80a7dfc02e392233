#pragma once

#include <QDateTime>
#include <QStringList>

namespace qorv::promotion {

/// Which weekdays, months and days of the month a validity range covers. Start and end are
/// compared as calendar dates (the time of day is dropped first); an invalid end means no end.
/// The date section offers only these and drops chosen ones that fall outside.
struct DateTimeRange
{
    /// The weekday labels (WeekDays) the range covers, Monday first.
    [[nodiscard]] static QStringList getWeekdayRange(const QDateTime &start, const QDateTime &end);
    /// The month numbers "1" ... "12" the range covers, ascending.
    [[nodiscard]] static QStringList getMonthRange(const QDateTime &start, const QDateTime &end);
    /// The day-of-month numbers "1" ... "31" the range covers, ascending.
    [[nodiscard]] static QStringList getDayRange(const QDateTime &start, const QDateTime &end);

    /// "1" ... "12", built once.
    [[nodiscard]] static const QStringList &monthRange();
    /// "1" ... "31", built once.
    [[nodiscard]] static const QStringList &dayRange();
};

} // namespace qorv::promotion
