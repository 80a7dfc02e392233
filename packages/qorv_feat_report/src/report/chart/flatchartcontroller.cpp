/*
 * Turns the order counts of a period into two chart entries. load stores an accepted answer
 * through handleResponse, and rebuild derives both entries from it. clearContent takes the same
 * path without an answer, so there are two entries in either state.
 */
#include "flatchartcontroller.h"

#include "platform/tr/tr.h"

#include <QPointer>

namespace qorv::report {

void FlatChartController::onInit()
{
    BaseChartController::onInit();
    clearContent();
}

void FlatChartController::clearContent()
{
    m_response.reset();
    rebuild();
}

void FlatChartController::rebuild()
{
    // Without an answer the value is nullopt and not 0, which keeps "nothing loaded" apart from a
    // period with no orders.
    const auto value = [this](int BillReportResponse::*count) {
        return m_response ? std::optional<double>((*m_response).*count) : std::nullopt;
    };
    m_data = {
        {std::nullopt, std::nullopt, m_tr.t(QStringLiteral("home_billAll")), value(&BillReportResponse::allCount),
            QColor::fromRgba(0xFF0074BD)},
        {std::nullopt, std::nullopt, m_tr.t(QStringLiteral("home_billProcessing")),
            value(&BillReportResponse::processingCount), QColor::fromRgba(0xFFF36F21)},
    };
}

void FlatChartController::handleResponse(const BillReportResponse &response)
{
    m_response = response;
    rebuild();
}

QCoro::Task<BaseChartController::Outcome> FlatChartController::load(ReportParamsRequest params, quint64 generation)
{
    const QPointer<FlatChartController> self(this);
    const auto answer = co_await repository().getReportBill(std::move(params));
    // self comes first because isCurrent is a member call, and the controller may have been
    // destroyed during the wait.
    if (!self || !isCurrent(generation))
        co_return Outcome::Superseded;
    if (!answer || !answer->status || !answer->data)
        co_return Outcome::Failed;
    handleResponse(*answer->data);
    co_return Outcome::Loaded;
}

} // namespace qorv::report
