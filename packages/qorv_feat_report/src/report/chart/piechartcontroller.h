#pragma once

#include "basechartcontroller.h"
#include "model/chartdata.h"

namespace qorv::report {

/// The invoices card: the electronic invoices of the period by state, as a doughnut.
class PieChartController : public BaseChartController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("chart controllers come from ReportCharts")
    /// "--" until a load, then the number of all invoices.
    Q_PROPERTY(QString invoiceTotal READ invoiceTotal NOTIFY contentChanged)
    /// Three slices {x, y, color, share}: not yet processed, being processed, processed.
    Q_PROPERTY(QVariantList invoiceData READ invoiceDataVariant NOTIFY contentChanged)
    /// The slices carry labels once an answer has a count that is not 0.
    Q_PROPERTY(bool showLabels READ showLabels NOTIFY contentChanged)

public:
    using BaseChartController::BaseChartController;

    void onInit() override;

    [[nodiscard]] QString invoiceTotal() const { return m_invoiceTotal; }
    [[nodiscard]] const QList<ChartData> &invoiceData() const { return m_invoiceData; }
    [[nodiscard]] const std::optional<InvoiceReportResponse> &response() const { return m_response; }
    [[nodiscard]] QVariantList invoiceDataVariant() const;
    [[nodiscard]] bool showLabels() const;

    /// A state's share of all invoices: count / all × 100 with exactly two decimals and "%"
    /// (33.33%); "" when all is 0 or there is no count. The back-end's total is the denominator,
    /// so the shares need not add up to 100.00%.
    [[nodiscard]] static QString shareLabel(std::optional<qint64> count, qint64 all);

    void handleResponse(const InvoiceReportResponse &response);

protected:
    QCoro::Task<Outcome> load(ReportParamsRequest params, quint64 generation) override;
    void clearContent() override;

private:
    void rebuild();

    std::optional<InvoiceReportResponse> m_response;
    QString m_invoiceTotal;
    QList<ChartData> m_invoiceData;
};

} // namespace qorv::report
