#pragma once

#include "basechartcontroller.h"
#include "model/chartdata.h"

namespace qorv::report {

/// The finance card: revenue and estimated profit of the period, and their series by month, day
/// or hour.
class LineChartController : public BaseChartController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("chart controllers come from ReportCharts")
    /// Two entries {xValue, yValue, color}: revenue, estimated profit.
    Q_PROPERTY(QVariantList summaries READ summariesVariant NOTIFY contentChanged)
    /// One entry {xValue: the point's label, yValue} per period of the series.
    Q_PROPERTY(QVariantList revenuePoints READ revenuePointsVariant NOTIFY contentChanged)
    Q_PROPERTY(QVariantList profitPoints READ profitPointsVariant NOTIFY contentChanged)

public:
    /// The groupings of the revenue series.
    static constexpr int kByMonth = 1;
    static constexpr int kByDay = 2;
    static constexpr int kByHour = 3;

    using BaseChartController::BaseChartController;

    void onInit() override;

    [[nodiscard]] const QList<ChartData> &summaries() const { return m_summaries; }
    [[nodiscard]] const QList<ChartData> &revenuePoints() const { return m_revenuePoints; }
    [[nodiscard]] const QList<ChartData> &profitPoints() const { return m_profitPoints; }
    [[nodiscard]] const std::optional<ReportResponse> &response() const { return m_response; }
    [[nodiscard]] QVariantList summariesVariant() const { return toVariantList(m_summaries); }
    [[nodiscard]] QVariantList revenuePointsVariant() const { return toVariantList(m_revenuePoints); }
    [[nodiscard]] QVariantList profitPointsVariant() const { return toVariantList(m_profitPoints); }

    /// Chooses the grouping of the query's days and writes it into the session's query (and this
    /// controller's), so the requests sent from it afterwards carry it.
    void setTypeRevenue();
    /// The grouping of a range of "yyyy-MM-dd" days, by the calendar rule below; none when a day
    /// does not read. With M the month of the day 30 days before the to-day T: a from-day F in an
    /// earlier year than T, or in a month before M, groups by month; F in month M by day;
    /// otherwise by day when F's day of the month is before T's, else by hour.
    [[nodiscard]] static std::optional<int> groupingType(const QString &fromDate, const QString &toDate);
    /// The label of a point starting at `fromDate`: the day "dd" (by day, read from
    /// "yyyy-MM-dd HH:mm:ss"), the hour "HH" (by hour, read from "HH:mm:ss"), else the month "MM"
    /// (read from "yyyy-MM-dd"); "" for "".
    [[nodiscard]] static QString pointLabel(const QString &fromDate, std::optional<int> type);

    void handleSummary(const ReportResponse &response);
    void handleRevenue();
    void handleProfit();

protected:
    QCoro::Task<Outcome> load(ReportParamsRequest params, quint64 generation) override;
    void beforeLoad() override { setTypeRevenue(); }
    void clearContent() override;

private:
    void rebuildSummaries();

    std::optional<ReportResponse> m_response;
    QList<ChartData> m_summaries;
    QList<ChartData> m_revenuePoints;
    QList<ChartData> m_profitPoints;
};

} // namespace qorv::report
