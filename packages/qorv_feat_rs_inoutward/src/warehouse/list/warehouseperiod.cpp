/*
 * Turns the list's chosen days into the request's two texts and words a day relative to a given
 * moment. Both functions work only on their arguments: the caller passes in today and now, so
 * neither reads the clock.
 */
#include "warehouseperiod.h"

#include "platform/tr/tr.h"

namespace qorv::warehouse {

namespace {
const QString kRequestPattern = QStringLiteral("yyyy-MM-dd HH:mm");
const QString kShownPattern = QStringLiteral("dd/MM/yyyy");
} // namespace

WarehousePeriod::Range WarehousePeriod::requestRange(const QString &start, const QString &end, const QDate &today)
{
    QDate first;
    QDate last;
    if (start.isEmpty() && end.isEmpty()) {
        first = QDate(today.year(), today.month(), 1);
        // Stepping to the next month's first day and back one gives the right length for every
        // month: 2024-02-01 goes to 2024-03-01, then 2024-02-29.
        last = first.addMonths(1).addDays(-1);
    } else {
        first = QDate::fromString(start, kShownPattern);
        last = QDate::fromString(end, kShownPattern);
    }
    // With only one text filled, the other parses to an invalid date, so the result is an empty
    // Range whose isValid() is false.
    if (!first.isValid() || !last.isValid())
        return {};
    return {QDateTime(first, QTime(0, 0)).toString(kRequestPattern),
        QDateTime(last, QTime(23, 59)).toString(kRequestPattern)};
}

QString WarehousePeriod::dayLabel(const QDate &day, const QDateTime &now, const Tr &tr)
{
    // Whole days from the day's midnight to now.
    const qint64 days = QDateTime(day, QTime(0, 0)).secsTo(now) / 86400;
    if (days == 0)
        return tr.t(QStringLiteral("home_today"));
    if (days == 1)
        return tr.t(QStringLiteral("home_yesterday"));
    if (days >= 2 && days <= 6)
        return QString::number(days) + QLatin1Char(' ') + tr.t(QStringLiteral("notification_daysAgo"));
    return day.toString(kShownPattern);
}

} // namespace qorv::warehouse
