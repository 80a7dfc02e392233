#include "homechartdashboard.h"

#include "chart/chartcontroller.h"
#include "chart/chartfiltercontroller.h"
#include "chart/flatchartcontroller.h"
#include "chart/linechartcontroller.h"
#include "chart/piechartcontroller.h"
#include "chart/productchartcontroller.h"
#include "chart/reportcharts.h"
#include "chart/stockchartcontroller.h"

#include <QPointer>

namespace qorv::report {

HomeChartDashboard::HomeChartDashboard(const Services &services, Prefs &prefs, bool tablet, QObject *parent)
    : QObject(parent)
    , m_order(prefs)
    , m_period(ReportControllers::period(services))
    , m_tablet(tablet)
    , m_charts(new HomeChartListModel(this))
    , m_chartController(new ChartController(services, this))
    , m_filter(ReportControllers::filter(services))
{
    m_chartController->onInit();
    m_chartController->initSubControllers();
    // A logout moves the period to no store: what this dashboard still waits for is dropped.
    connect(&m_period, &ReportPeriod::paramsChanged, this, [this] {
        if (!inSession())
            cancelLoads();
    });
    m_charts->setIdentities(defaultCards(tablet));
    updateChartsByOrders();
}

HomeChartDashboard::~HomeChartDashboard()
{
    // The chart controllers outlive the dashboard; what it still waits for belongs to the session
    // that is leaving (a logout takes the home screen away), so it is dropped, silently.
    cancelLoads();
}

void HomeChartDashboard::cancelLoads()
{
    for (BaseChartController *c : {static_cast<BaseChartController *>(lineChart()),
             static_cast<BaseChartController *>(pieChart()), static_cast<BaseChartController *>(flatChart()),
             static_cast<BaseChartController *>(m_chartController->productChartController()),
             static_cast<BaseChartController *>(m_chartController->stockChartController())}) {
        if (c)
            c->cancelAllRequests();
    }
}

bool HomeChartDashboard::inSession() const
{
    // The session's own record, read now: the period's query may still name the store that is
    // leaving.
    return m_period.companyId() != 0;
}

FlatChartController *HomeChartDashboard::flatChart() const
{
    return m_chartController->flatChartController();
}

LineChartController *HomeChartDashboard::lineChart() const
{
    return m_chartController->lineChartController();
}

PieChartController *HomeChartDashboard::pieChart() const
{
    return m_chartController->pieChartController();
}

QList<int> HomeChartDashboard::defaultCards(bool tablet)
{
    if (tablet)
        return {HomeChartListModel::BillCard, HomeChartListModel::FinanceCard};
    return {HomeChartListModel::FinanceCard, HomeChartListModel::BillCard, HomeChartListModel::InvoiceCard};
}

void HomeChartDashboard::reorder(int oldPosition, int newPosition)
{
    m_charts->reorder(oldPosition, newPosition);
    // A card dropped on its own place stores the same order again.
    updateOrder();
}

void HomeChartDashboard::refresh()
{
    refreshCards();
}

QCoro::Task<> HomeChartDashboard::refreshCards()
{
    const QPointer<HomeChartDashboard> self(this);
    const std::initializer_list<BaseChartController *> cards{lineChart(), flatChart(), pieChart()};
    for (BaseChartController *card : cards) {
        if (!self || !inSession())
            co_return;
        co_await card->fetchData();
    }
}

void HomeChartDashboard::updateChartsByOrders()
{
    m_order.updateChartsByOrders([this](const ChartOrderManagement::OrderMap &order) { m_charts->applyOrder(order); });
}

void HomeChartDashboard::updateOrder()
{
    m_order.updateOrder(m_charts->identities());
}

} // namespace qorv::report
