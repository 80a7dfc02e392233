#pragma once

#include "controller/services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace qorv::report {

class ChartController;
class ChartFilterController;
class FlatChartController;
class LineChartController;
class PieChartController;
class ProductChartController;
class ReportPeriod;
class StockChartController;

/// Where the report controllers of the run are found by type: the session's report period and
/// the five dashboard chart controllers are made on first use and kept in the registry for the
/// run, so every card, every report page and the dashboard show the same controllers.
struct ReportControllers
{
    /// The session's report period (made on first use).
    static ReportPeriod &period(const Services &services);
    static LineChartController *line(const Services &services);
    static PieChartController *pie(const Services &services);
    static FlatChartController *flat(const Services &services);
    static ProductChartController *product(const Services &services);
    static StockChartController *stock(const Services &services);
    /// The period buttons' controller: the registered one, or a new one registered now.
    static ChartFilterController *filter(const Services &services);
    /// The period buttons went off screen: the next one makes a new controller.
    static void releaseFilter(const Services &services);
};

/// QML's door to the report controllers (see ReportControllers). QML's one instance resolves the
/// application's services once, in its factory.
class ReportCharts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ReportCharts(const Services &services)
        : m_services(services)
    {
    }
    static ReportCharts *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE QObject *period() const;
    Q_INVOKABLE QObject *lineChart() const;
    Q_INVOKABLE QObject *pieChart() const;
    Q_INVOKABLE QObject *flatChart() const;
    Q_INVOKABLE QObject *productChart() const;
    Q_INVOKABLE QObject *stockChart() const;
    Q_INVOKABLE QObject *filterController() const;
    Q_INVOKABLE void releaseFilterController() const;
    /// A dashboard controller owned by `holder` (the dashboard view), its chart controllers
    /// started.
    Q_INVOKABLE QObject *dashboard(QObject *holder) const;

private:
    const Services m_services;
};

} // namespace qorv::report
