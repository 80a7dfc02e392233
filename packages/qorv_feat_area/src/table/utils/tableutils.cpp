/*
 * Works out the texts and figures the table page shows for its areas and bills. The functions are
 * independent of each other and keep no state; only the age text needs anything beyond its
 * arguments, its wording coming from the translations.
 */
#include "tableutils.h"

#include "platform/tr/tr.h"

namespace qorv {

QString TableUtils::countTimeUpToNow(const QDateTime &moment, const QDateTime &now)
{
    // An invalid moment counts as 0 ms and a future one comes out negative, so both fail every
    // test below and reach the last return.
    const qint64 ms = moment.isValid() ? moment.msecsTo(now) : 0;
    constexpr qint64 second = 1000;
    constexpr qint64 minute = 60 * second;
    constexpr qint64 hour = 60 * minute;
    constexpr qint64 day = 24 * hour;
    // Whole units, truncated: 23 h 59 min still reads as hours.
    if (ms >= day)
        return tr_(QStringLiteral("table_day"), {{QStringLiteral("day"), ms / day}});
    // The tests must run from the largest unit down: 90 minutes is 5,400,000 ms, which fails the
    // day test and gives 1 hour here, not 90 minutes.
    if (ms >= hour)
        return tr_(QStringLiteral("table_hours"), {{QStringLiteral("hours"), ms / hour}});
    if (ms >= minute)
        return tr_(QStringLiteral("table_minutes"), {{QStringLiteral("minutes"), ms / minute}});
    if (ms >= second)
        return tr_(QStringLiteral("table_second"), {{QStringLiteral("second"), ms / second}});
    return tr_(QStringLiteral("table_zeroSecond"));
}

AreaCounts TableUtils::countsOf(const AreaResponse &area)
{
    AreaCounts counts;
    // Each table adds to exactly one count, so busy plus free equals the number of units, and an
    // empty area gives 0 and 0.
    for (const TableResponse &table : area.units) {
        if (table.isBusy())
            ++counts.busy;
        else
            ++counts.free;
    }
    return counts;
}

double TableUtils::billsSum(const QList<UsingBillResponse> &bills)
{
    double sum = 0;
    for (const UsingBillResponse &bill : bills)
        sum += bill.totalAmount.value_or(0);
    return sum;
}

QString TableUtils::twoDigits(int count)
{
    return count >= 1 && count <= 9 ? QStringLiteral("0") + QString::number(count) : QString::number(count);
}

} // namespace qorv
