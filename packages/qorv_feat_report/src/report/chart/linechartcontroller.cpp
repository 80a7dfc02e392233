/*
 * Loads the revenue report and derives two totals and two series from the one stored answer.
 * Before a request, setTypeRevenue picks the grouping from the query's days; after it, the same
 * grouping decides how the start of each point is read and labelled. load then fills the totals
 * first and the series after them.
 */
#include "linechartcontroller.h"

#include "reportperiod.h"

#include "platform/tr/tr.h"
#include "utils/dateutils.h"

#include <QDate>
#include <QPointer>

namespace qorv::report {

void LineChartController::onInit()
{
    BaseChartController::onInit();
    clearContent();
}

void LineChartController::clearContent()
{
    m_response.reset();
    rebuildSummaries();
    m_revenuePoints.clear();
    m_profitPoints.clear();
}

std::optional<int> LineChartController::groupingType(const QString &fromDate, const QString &toDate)
{
    const QDate from = QDate::fromString(fromDate, QStringLiteral("yyyy-MM-dd"));
    const QDate to = QDate::fromString(toDate, QStringLiteral("yyyy-MM-dd"));
    if (!from.isValid() || !to.isValid())
        return std::nullopt;
    // The month of the day 30 days before the to-day, as the rule is stated: compared by month
    // number alone, so a January range (M is December) groups by month.
    const int m = to.addDays(-30).month();
    // The year is settled first because the tests below compare bare month numbers: 2023-12-20 to
    // 2024-01-10 groups by month here, although it spans only 21 days.
    if (from.year() < to.year())
        return kByMonth;
    // For a to-day of 2024-05-20, M is 4 (April 20): a from-day of 2024-03-31 groups by month, and
    // 2024-04-05 falls to the next test and groups by day.
    if (from.month() < m)
        return kByMonth;
    if (from.month() == m)
        return kByDay;
    // Only from-days in a month after M get here. With the same to-day, 2024-05-01 groups by day
    // (1 < 20) and 2024-05-20 itself by hour.
    return from.day() < to.day() ? kByDay : kByHour;
}

QString LineChartController::pointLabel(const QString &fromDate, std::optional<int> type)
{
    if (fromDate.isEmpty())
        return {};
    if (type == kByDay)
        return convertPatternDefaultToPatternOther(
            fromDate, QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("dd"));
    if (type == kByHour)
        return convertPatternDefaultToPatternOther(fromDate, QStringLiteral("HH:mm:ss"), QStringLiteral("HH"));
    return convertPatternDefaultToPatternOther(fromDate, QStringLiteral("yyyy-MM-dd"), QStringLiteral("MM"));
}

void LineChartController::setTypeRevenue()
{
    const std::optional<int> type = groupingType(m_params.fromDate, m_params.toDate);
    // Days that do not read leave the type of both queries as it was.
    if (!type)
        return;
    m_params.type = type;
    // The session's query is one object: the loads that follow from it carry the same type.
    const ReportParamsRequest shared = m_period.params();
    // The grouping fits only the days it was computed from, so a load for another range must not
    // write it into the session's query.
    if (shared.fromDate == m_params.fromDate && shared.toDate == m_params.toDate)
        m_period.setType(type);
}

void LineChartController::rebuildSummaries()
{
    const auto value = [this](double ReportResponse::*figure) {
        return m_response ? std::optional<double>((*m_response).*figure) : std::nullopt;
    };
    m_summaries = {
        {std::nullopt, std::nullopt, m_tr.t(QStringLiteral("home_revenue")), value(&ReportResponse::revenue),
            QColor::fromRgba(0xFF09B409)},
        {std::nullopt, std::nullopt, m_tr.t(QStringLiteral("home_profit")), value(&ReportResponse::profit),
            QColor::fromRgba(0xFFF36F21)},
    };
}

void LineChartController::handleSummary(const ReportResponse &response)
{
    m_response = response;
    rebuildSummaries();
}

void LineChartController::handleRevenue()
{
    m_revenuePoints.clear();
    if (!m_response)
        return;
    // The label depends on the type as well as the date, because each grouping reads the start
    // with its own pattern; m_params.type must still be the one this answer was requested with.
    for (const ReportDetailResponse &d : m_response->detail)
        m_revenuePoints.append({std::nullopt, std::nullopt, pointLabel(d.fromDate, m_params.type), d.revenue,
            QColor::fromRgba(0xFF09B409)});
}

void LineChartController::handleProfit()
{
    m_profitPoints.clear();
    if (!m_response)
        return;
    // Walks the same details in the same order as handleRevenue, so equal positions in both series
    // mean the same period.
    for (const ReportDetailResponse &d : m_response->detail)
        m_profitPoints.append({std::nullopt, std::nullopt, pointLabel(d.fromDate, m_params.type), d.profit,
            QColor::fromRgba(0xFFF36F21)});
}

QCoro::Task<BaseChartController::Outcome> LineChartController::load(ReportParamsRequest params, quint64 generation)
{
    const QPointer<LineChartController> self(this);
    const auto answer = co_await repository().getRevenue(std::move(params));
    if (!self || !isCurrent(generation))
        co_return Outcome::Superseded;
    if (!answer || !answer->status || !answer->data)
        co_return Outcome::Failed;
    // handleSummary must run first: it stores the answer that the two series are built from, and
    // they would otherwise show the previous one.
    handleSummary(*answer->data);
    handleRevenue();
    handleProfit();
    co_return Outcome::Loaded;
}

} // namespace qorv::report
