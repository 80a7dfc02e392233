#pragma once

#include "basechartcontroller.h"
#include "model/chartdata.h"

namespace qorv::report {

/// The orders card: all orders and those still in progress over the period.
class FlatChartController : public BaseChartController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("chart controllers come from ReportCharts")
    /// Two entries {xValue, yValue, color}: all orders, orders in progress.
    Q_PROPERTY(QVariantList data READ dataVariant NOTIFY contentChanged)
    Q_PROPERTY(bool hasResponse READ hasResponse NOTIFY contentChanged)

public:
    using BaseChartController::BaseChartController;

    void onInit() override;

    [[nodiscard]] const QList<ChartData> &data() const { return m_data; }
    [[nodiscard]] const std::optional<BillReportResponse> &response() const { return m_response; }
    [[nodiscard]] bool hasResponse() const { return m_response.has_value(); }
    [[nodiscard]] QVariantList dataVariant() const { return toVariantList(m_data); }

    void handleResponse(const BillReportResponse &response);

protected:
    QCoro::Task<Outcome> load(ReportParamsRequest params, quint64 generation) override;
    void clearContent() override;

private:
    void rebuild();

    std::optional<BillReportResponse> m_response;
    QList<ChartData> m_data;
};

} // namespace qorv::report
