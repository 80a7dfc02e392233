#pragma once

#include "model/arearesponse.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace qorv {

/// The free and busy tables of one area.
struct AreaCounts
{
    int busy = 0;
    int free = 0;

    friend bool operator==(const AreaCounts &, const AreaCounts &) = default;
};

/// What the table page words and counts: the age of a bill, the free and busy tables, the money
/// of a busy table. Pure: the caller gives the moment it calls now.
class TableUtils
{
public:
    /// How long ago `moment` was, in its largest whole unit: days, hours, minutes, seconds, or
    /// "0 giây" under a second and for a moment still to come.
    [[nodiscard]] static QString countTimeUpToNow(const QDateTime &moment, const QDateTime &now);
    /// A table is busy while one bill or more is open at it, whatever their states.
    [[nodiscard]] static AreaCounts countsOf(const AreaResponse &area);
    /// The sum of the open bills' totals; a bill without a total counts 0.
    [[nodiscard]] static double billsSum(const QList<UsingBillResponse> &bills);
    /// A count as the area's title shows it: 1 to 9 with a leading 0 ("07"), others as they are.
    [[nodiscard]] static QString twoDigits(int count);
};

} // namespace qorv
