/*
 * Splits a stock report into four lists of amounts, one for each tab. load() fetches the report
 * and drops stale or failed answers, handleResponse() stores the lines, handleDetails() picks and
 * sorts them, and update() then announces the figures. Clearing empties the lists but keeps the
 * four tabs.
 */
#include "stockchartcontroller.h"

#include <QPointer>

#include <algorithm>

namespace qorv::report {

void StockChartController::onInit()
{
    BaseChartController::onInit();
    // Must come before first(), which needs a non-empty list; it fills the tabs, so tab 0 starts
    // selected.
    clearContent();
    m_selectId = m_data.first().id;
}

// Leaves m_selectId as it is, so clearing the figures does not move the user to another tab.
void StockChartController::clearContent()
{
    m_response.reset();
    m_data = {StockReportModel{0}, StockReportModel{1}, StockReportModel{2}, StockReportModel{3}};
    m_details.clear();
    m_importItems.clear();
    m_exportItems.clear();
    m_closingItems.clear();
    m_outOfStockItems.clear();
}

QList<QList<StockDetail>> StockChartController::chipLists() const
{
    return {m_importItems, m_exportItems, m_closingItems, m_outOfStockItems};
}

QVariantList StockChartController::chipListsVariant() const
{
    QVariantList out;
    for (const QList<StockDetail> &list : chipLists()) {
        QVariantList amounts;
        for (const StockDetail &d : list)
            amounts.append(d.amount);
        // Wrapped in a QVariant because appending a bare list would splice its elements into out.
        // Amounts {5, 3} and {2} must stay two entries, not become three.
        out.append(QVariant(amounts));
    }
    return out;
}

void StockChartController::handleDetails()
{
    // Lines are chosen by quantity but carry and sort by amount. One product can be in several
    // lists: 5 received, 5 issued and 0 left puts it among the imports, exports and out-of-stock
    // items. A negative closing quantity also counts as out of stock.
    const auto pick = [this](auto take, auto amount) {
        QList<StockDetail> out;
        for (const StockDetailResponse &d : m_details) {
            if (take(d))
                out.append(StockDetail{amount(d)});
        }
        // Stable, so equal amounts keep the order of the response.
        std::stable_sort(
            out.begin(), out.end(), [](const StockDetail &a, const StockDetail &b) { return a.amount > b.amount; });
        return out;
    };
    m_importItems = pick([](const StockDetailResponse &d) { return d.iwQuantityParsed() > 0; },
        [](const StockDetailResponse &d) { return d.iwAmountParsed(); });
    m_exportItems = pick([](const StockDetailResponse &d) { return d.owQuantityParsed() > 0; },
        [](const StockDetailResponse &d) { return d.owAmountParsed(); });
    m_closingItems = pick([](const StockDetailResponse &d) { return d.closingQuantityParsed() > 0; },
        [](const StockDetailResponse &d) { return d.closingAmountParsed(); });
    m_outOfStockItems = pick([](const StockDetailResponse &d) { return d.closingQuantityParsed() <= 0; },
        [](const StockDetailResponse &d) { return d.closingAmountParsed(); });
}

void StockChartController::handleResponse(const StockResponse &response)
{
    m_response = response;
    m_data = {StockReportModel{0}, StockReportModel{1}, StockReportModel{2}, StockReportModel{3}};
    m_details = response.details;
    handleDetails();
    update(kFiguresId);
}

QCoro::Task<BaseChartController::Outcome> StockChartController::load(ReportParamsRequest params, quint64 generation)
{
    const QPointer<StockChartController> self(this);
    const auto answer = co_await repository().getStockReport(std::move(params));
    // The pointer is tested first because isCurrent() is a member call. A superseded answer leaves
    // here before its status is looked at, so an old failure is not reported as Failed.
    if (!self || !isCurrent(generation))
        co_return Outcome::Superseded;
    if (!answer || !answer->status || !answer->data)
        co_return Outcome::Failed;
    handleResponse(*answer->data);
    co_return Outcome::Loaded;
}

} // namespace qorv::report
