#pragma once

#include "flatchartcontroller.h"
#include "linechartcontroller.h"
#include "piechartcontroller.h"
#include "productchartcontroller.h"
#include "stockchartcontroller.h"

#include "controller/basegetxcontroller.h"

#include <QCoroTask>

namespace qorv::report {

/// The home dashboard's controller: it starts the five chart controllers (made once for the run
/// and shared with every view that shows them) and reloads the three cards when the home screen
/// asks (after an order was made). It lives as long as its dashboard.
class ChartController : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ReportCharts.dashboard")
    Q_PROPERTY(qorv::report::LineChartController *lineChartController READ lineChartController CONSTANT)
    Q_PROPERTY(qorv::report::PieChartController *pieChartController READ pieChartController CONSTANT)
    Q_PROPERTY(qorv::report::FlatChartController *flatChartController READ flatChartController CONSTANT)
    Q_PROPERTY(qorv::report::ProductChartController *productChartController READ productChartController CONSTANT)
    Q_PROPERTY(qorv::report::StockChartController *stockChartController READ stockChartController CONSTANT)

public:
    explicit ChartController(const Services &services = Services::process(), QObject *parent = nullptr);

    /// Takes the run's five chart controllers (making those not made yet) and starts their loads
    /// side by side, in the order line, pie, flat, product, stock.
    void initSubControllers();

    [[nodiscard]] LineChartController *lineChartController() const { return m_line; }
    [[nodiscard]] PieChartController *pieChartController() const { return m_pie; }
    [[nodiscard]] FlatChartController *flatChartController() const { return m_flat; }
    [[nodiscard]] ProductChartController *productChartController() const { return m_product; }
    [[nodiscard]] StockChartController *stockChartController() const { return m_stock; }
    [[nodiscard]] const std::optional<ReportParamsRequest> &params() const { return m_params; }

    QCoro::Task<> featchLineChart();
    QCoro::Task<> featchPieChart();
    QCoro::Task<> featchFlatChart();
    QCoro::Task<> featchProductChart();
    QCoro::Task<> featchStockChart();

    /// The home screen's reload: the finance, order and invoice cards one after another, with
    /// `params` (their own query when none).
    QCoro::Task<> refresh(std::optional<ReportParamsRequest> params = std::nullopt);
    /// refresh for QML (what the home screen's chart callback calls).
    Q_INVOKABLE void reload();

private:
    const Services m_services;
    LineChartController *m_line = nullptr;
    PieChartController *m_pie = nullptr;
    FlatChartController *m_flat = nullptr;
    ProductChartController *m_product = nullptr;
    StockChartController *m_stock = nullptr;
    std::optional<ReportParamsRequest> m_params;
};

} // namespace qorv::report
