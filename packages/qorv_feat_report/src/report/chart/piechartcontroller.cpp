/*
 * Shows invoice counts by state as three slices plus a total text. handleResponse stores the
 * answer, rebuilds the slices and sets the total; the percentage shares are not stored but worked
 * out whenever invoiceDataVariant is read. clearContent resets all of it to the state without an
 * answer.
 */
#include "piechartcontroller.h"

#include "platform/tr/tr.h"

#include <QPointer>

namespace qorv::report {

void PieChartController::onInit()
{
    BaseChartController::onInit();
    clearContent();
}

void PieChartController::clearContent()
{
    m_response.reset();
    // rebuild does not touch the total, so whoever changes m_response has to set this text as
    // well.
    m_invoiceTotal = m_tr.t(QStringLiteral("home_chartNoData"));
    rebuild();
}

QString PieChartController::shareLabel(std::optional<qint64> count, qint64 all)
{
    // A total of 0 has to leave here, since dividing by it would print "nan" or "inf" as a share.
    if (all == 0 || !count)
        return {};
    // Both numbers become double before the division: 5 of 8 gives 62.50%, where integer division
    // would give 0.
    return QString::number(double(*count) / double(all) * 100.0, 'f', 2) + QLatin1Char('%');
}

void PieChartController::rebuild()
{
    const auto count = [this](int InvoiceReportResponse::*c) {
        return m_response ? std::optional<qint64>((*m_response).*c) : std::nullopt;
    };
    // Label and count go into the first two fields here, unlike the entries of the orders and
    // finance cards, and invoiceDataVariant relies on finding the count in y.
    m_invoiceData = {
        {m_tr.t(QStringLiteral("report_invoice_unprocessed_invoice")), count(&InvoiceReportResponse::newCount), {},
            std::nullopt, QColor::fromRgba(0xFF0074BD)},
        {m_tr.t(QStringLiteral("report_invoice_invoice_processing")), count(&InvoiceReportResponse::processingCount),
            {}, std::nullopt, QColor::fromRgba(0xFFEB5624)},
        {m_tr.t(QStringLiteral("report_invoice_invoice_completed")), count(&InvoiceReportResponse::doneCount), {},
            std::nullopt, QColor::fromRgba(0xFF4BA158)},
    };
}

QVariantList PieChartController::invoiceDataVariant() const
{
    // Without an answer the total counts as 0, which makes every share an empty text while the
    // three slices stay in the list.
    const qint64 all = m_response ? m_response->allCount : 0;
    QVariantList out;
    for (const ChartData &d : m_invoiceData) {
        QVariantMap slice = d.toVariantMap();
        slice.insert(QStringLiteral("share"), shareLabel(d.y, all));
        out.append(slice);
    }
    return out;
}

bool PieChartController::showLabels() const
{
    return m_response && (m_response->newCount != 0 || m_response->processingCount != 0 || m_response->allCount != 0);
}

void PieChartController::handleResponse(const InvoiceReportResponse &response)
{
    m_response = response;
    rebuild();
    m_invoiceTotal = QString::number(response.allCount);
}

QCoro::Task<BaseChartController::Outcome> PieChartController::load(ReportParamsRequest params, quint64 generation)
{
    const QPointer<PieChartController> self(this);
    const auto answer = co_await repository().getReportInvoice(std::move(params));
    // An overtaken load leaves before handleResponse, so a late answer cannot replace newer
    // counts.
    if (!self || !isCurrent(generation))
        co_return Outcome::Superseded;
    if (!answer || !answer->status || !answer->data)
        co_return Outcome::Failed;
    handleResponse(*answer->data);
    co_return Outcome::Loaded;
}

} // namespace qorv::report
