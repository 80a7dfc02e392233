/*
 * Hands one stored query to the chart controllers and starts or awaits their loads.
 * initSubControllers fills the five pointers and starts every load without waiting for it; before
 * that call each featch method finishes without doing anything. refresh replaces the stored query
 * and awaits three of the loads in turn.
 */
#include "chartcontroller.h"

#include "flatchartcontroller.h"
#include "linechartcontroller.h"
#include "piechartcontroller.h"
#include "productchartcontroller.h"
#include "reportcharts.h"
#include "stockchartcontroller.h"

#include <QPointer>

namespace qorv::report {

ChartController::ChartController(const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_services(services)
{
}

void ChartController::initSubControllers()
{
    if (m_line)
        return; // once per dashboard
    m_params = ReportControllers::period(m_services).params();
    // Made in this order, so their reloads on a new period run in it too: the revenue chart
    // writes its grouping into the shared query before the others send theirs.
    m_line = ReportControllers::line(m_services);
    // The returned task is dropped on purpose: a QCoro task runs at once up to its first
    // suspension and goes on by itself, so the next chart starts without waiting for this answer.
    featchLineChart();
    m_pie = ReportControllers::pie(m_services);
    featchPieChart();
    m_flat = ReportControllers::flat(m_services);
    featchFlatChart();
    m_product = ReportControllers::product(m_services);
    featchProductChart();
    m_stock = ReportControllers::stock(m_services);
    featchStockChart();
}

QCoro::Task<> ChartController::featchLineChart()
{
    if (m_line)
        co_await m_line->fetchData(m_params);
}

QCoro::Task<> ChartController::featchPieChart()
{
    if (m_pie)
        co_await m_pie->fetchData(m_params);
}

QCoro::Task<> ChartController::featchFlatChart()
{
    if (m_flat)
        co_await m_flat->fetchData(m_params);
}

QCoro::Task<> ChartController::featchProductChart()
{
    if (m_product)
        co_await m_product->fetchData(m_params);
}

QCoro::Task<> ChartController::featchStockChart()
{
    if (m_stock)
        co_await m_stock->fetchData(m_params);
}

QCoro::Task<> ChartController::refresh(std::optional<ReportParamsRequest> params)
{
    // Called without params, this also drops the query kept since initSubControllers, and each
    // controller then loads its own.
    m_params = std::move(params);
    // The dashboard can be destroyed during any of the waits, so the guard is tested before
    // members are used again.
    const QPointer<ChartController> self(this);
    co_await featchLineChart();
    if (!self)
        co_return;
    co_await featchFlatChart();
    if (!self)
        co_return;
    co_await featchPieChart();
}

void ChartController::reload()
{
    refresh();
}

} // namespace qorv::report
