#pragma once

#include "chartordermanagement.h"
#include "homechartlistmodel.h"

#include "chart/chartcontroller.h"
#include "chart/chartfiltercontroller.h"
#include "chart/flatchartcontroller.h"
#include "chart/linechartcontroller.h"
#include "chart/piechartcontroller.h"
#include "chart/reportperiod.h"

#include "controller/services.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

namespace qorv::report {

/// The home dashboard behind its view: its chart controller (the run's five chart controllers,
/// started), the cards in display order — on a wide window the orders card, then the row of the
/// finance and invoice cards; on a phone finance, orders, invoices — put in the remembered order,
/// and the drops that change and store that order. It lives as long as its view.
class HomeChartDashboard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by ChartNav.dashboard")
    Q_PROPERTY(qorv::report::HomeChartListModel *charts READ charts CONSTANT)
    Q_PROPERTY(qorv::report::ChartController *chartController READ chartController CONSTANT)
    Q_PROPERTY(qorv::report::FlatChartController *flatChart READ flatChart CONSTANT)
    Q_PROPERTY(qorv::report::LineChartController *lineChart READ lineChart CONSTANT)
    Q_PROPERTY(qorv::report::PieChartController *pieChart READ pieChart CONSTANT)
    Q_PROPERTY(qorv::report::ChartFilterController *filterController READ filterController CONSTANT)
    Q_PROPERTY(bool tablet READ tablet CONSTANT)

public:
    /// Starts the chart controllers, lays out the cards for the window (`tablet`: the wide
    /// layouts) and applies the order stored in `prefs`.
    HomeChartDashboard(const Services &services, Prefs &prefs, bool tablet, QObject *parent = nullptr);
    ~HomeChartDashboard() override;

    [[nodiscard]] HomeChartListModel *charts() const { return m_charts; }
    [[nodiscard]] ChartController *chartController() const { return m_chartController; }
    [[nodiscard]] FlatChartController *flatChart() const;
    [[nodiscard]] LineChartController *lineChart() const;
    [[nodiscard]] PieChartController *pieChart() const;
    [[nodiscard]] ChartFilterController *filterController() const { return m_filter; }
    [[nodiscard]] bool tablet() const { return m_tablet; }

    /// The cards of a new dashboard, before the stored order is applied.
    [[nodiscard]] static QList<int> defaultCards(bool tablet);

    /// A drop (see HomeChartListModel::reorder); the new order is stored.
    Q_INVOKABLE void reorder(int oldPosition, int newPosition);
    /// The home screen's reload: the finance, order and invoice cards one after another. It stops
    /// when the dashboard goes or the session leaves its store (a logout), so nothing is asked
    /// without a session.
    Q_INVOKABLE void refresh();
    QCoro::Task<> refreshCards();

    /// Applies the stored order (merged to the six chart keys) to the cards.
    void updateChartsByOrders();
    /// Stores the order of the cards shown.
    void updateOrder();

private:
    /// Drops the loads still running (the session that asked for them is leaving).
    void cancelLoads();
    /// True while a store is logged into.
    [[nodiscard]] bool inSession() const;

    ChartOrderManagement m_order;
    ReportPeriod &m_period;
    const bool m_tablet;
    HomeChartListModel *m_charts = nullptr;
    ChartController *m_chartController = nullptr;
    ChartFilterController *m_filter = nullptr;
};

} // namespace qorv::report
