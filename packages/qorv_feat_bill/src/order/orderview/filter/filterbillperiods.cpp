/*
 * Converts between the filter's day texts and the dates, calendar limits and query bounds built
 * from them. The current day comes in as an argument wherever it is needed. An unreadable text is
 * treated like an empty one: both read as an invalid date, for which the limits fall back to
 * another day and the query leaves the bound out. The days of the ready-made periods come from
 * DateFilterManager, and only their labels are chosen here.
 */
#include "filterbillperiods.h"

#include "datefilter/datefiltermanager.h"
#include "utils/dateutils.h"

#include <QTime>

namespace qorv::FilterBillPeriods {

namespace {

// Must match the pattern OrderRequest::timeText writes, or the bounds made by filterRequest could
// not be read back by dayOfBound.
const QString kBoundPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

/// The shared report presets' days under the bill filter's own labels, in the same order.
QList<ChipFilterModel> chips(const QList<DateFilterModel> &presets, const QStringList &labels)
{
    QList<ChipFilterModel> out;
    out.reserve(presets.size());
    for (qsizetype i = 0; i < presets.size(); ++i) {
        ChipFilterModel chip;
        // Labels are matched by position, so their order must follow the presets'. A preset beyond
        // the end of the labels keeps its own name.
        chip.label = i < labels.size() ? labels.at(i) : presets.at(i).name;
        chip.fromDate = presets.at(i).fromDate;
        chip.toDate = presets.at(i).toDate;
        out.append(chip);
    }
    return out;
}

} // namespace

QDate readDay(const QString &text)
{
    if (text.isEmpty())
        return {};
    return convertStringToDate(text, kDayPattern).date();
}

QString dayText(const QDate &day)
{
    return day.isValid() ? formatDateTimeToString(day) : QString();
}

QString dayOfBound(const std::optional<QString> &bound)
{
    if (!bound || bound->isEmpty())
        return {};
    // The time of day is dropped: "2024-03-05 23:59:59" becomes "05/03/2024". An unreadable bound
    // gives an invalid date and so an empty text.
    return dayText(convertStringToDate(*bound, kBoundPattern).date());
}

QList<PeriodGroup> periodsFor(const QDate &today)
{
    // The month chips keep the presets' fixed "Tháng N" texts.
    return {
        {QStringLiteral("bills_suggestion"),
            chips(DateFilterManager::suggestModelsFor(today),
                {QStringLiteral("bills_today"), QStringLiteral("bills_thisWeek"), QStringLiteral("bills_thisMonth"),
                    QStringLiteral("bills_thisYear")})},
        {QStringLiteral("bills_month"), chips(DateFilterManager::monthModelsFor(today), {})},
        {QStringLiteral("bills_quarter"),
            chips(DateFilterManager::quarterModelsFor(today),
                {QStringLiteral("bills_quarterOne"), QStringLiteral("bills_quarterTwo"),
                    QStringLiteral("bills_quarterThree"), QStringLiteral("bills_quarterFour")})},
    };
}

PickerLimits fromPickerLimits(const QString &fromDate, const QString &toDate, const QDate &today)
{
    const QDate from = readDay(fromDate);
    const QDate to = readDay(toDate);
    PickerLimits limits;
    limits.last = to.isValid() ? to : today;
    // With no from day and a to day of 10/03/2024, both the marked day and the last day are 10
    // March 2024; with neither set, both are today.
    limits.initial = from.isValid() ? from : (to.isValid() ? to : today);
    return limits;
}

PickerLimits toPickerLimits(const QString &fromDate, const QString &toDate, const QDate &today)
{
    const QDate from = readDay(fromDate);
    const QDate to = readDay(toDate);
    PickerLimits limits;
    // With today in 2024 and no from day, the earliest day is 1 January 2014. The last day stays
    // unset, so days after today can be chosen.
    limits.first = from.isValid() ? from : QDate(today.year() - 10, 1, 1);
    limits.initial = to.isValid() ? to : today;
    return limits;
}

OrderRequest filterRequest(std::optional<int> status, const QString &fromDate, const QString &toDate)
{
    OrderRequest request;
    request.page = 0;
    request.size = 10;
    request.status = status;
    const QDate from = readDay(fromDate);
    const QDate to = readDay(toDate);
    // The days 01/03/2024 and 05/03/2024 become "2024-03-01 00:00:00" and "2024-03-05 23:59:59".
    // Each bound is set on its own, so a period may be open at either end.
    if (from.isValid())
        request.fromDate = OrderRequest::timeText(QDateTime(from, QTime(0, 0)));
    // The whole of the last day: a bill made at 15:00 of it is in the period.
    if (to.isValid())
        request.toDate = OrderRequest::timeText(QDateTime(to, QTime(23, 59, 59)));
    return request;
}

} // namespace qorv::FilterBillPeriods
