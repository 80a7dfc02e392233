/*
 * Formats times by padding their parts to two digits.
 */
#include "logtimeutils.h"

namespace qorv {

QString LogTimeUtils::twoNum(int n)
{
    return n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n);
}

QString LogTimeUtils::getTimeStr(const QDateTime &t)
{
    const QDate d = t.date();
    const QTime h = t.time();
    // All parts are passed in a single `arg` call, so the markers are filled together.
    // Milliseconds skip `twoNum`: 7 stays "7", and 45 stays "45".
    return QStringLiteral("%1.%2.%3-%4:%5:%6:%7")
        .arg(twoNum(d.year()), twoNum(d.month()), twoNum(d.day()), twoNum(h.hour()), twoNum(h.minute()),
            twoNum(h.second()), QString::number(h.msec()));
}

QString LogTimeUtils::getTimeStr1(const QDateTime &t)
{
    const QTime h = t.time();
    return QStringLiteral("%1:%2:%3").arg(twoNum(h.hour()), twoNum(h.minute()), twoNum(h.second()));
}

} // namespace qorv
