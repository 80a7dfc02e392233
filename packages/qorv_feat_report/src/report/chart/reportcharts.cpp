/*
 * Finds the report controllers in the registry by type and, when one is not there yet, builds and
 * registers it. The chart and filter controllers are built over the one ReportPeriod, so the
 * period is resolved first and exists before any of them. Registration runs with the registry's
 * current scope set to NoScope and put back afterwards. ReportCharts forwards QML calls to these
 * lookups and marks what it returns as C++ owned. The dashboard is the exception: each call builds
 * a new one, parented to its holder and not registered here.
 */
#include "reportcharts.h"

#include "chartcontroller.h"
#include "chartfiltercontroller.h"
#include "flatchartcontroller.h"
#include "linechartcontroller.h"
#include "piechartcontroller.h"
#include "productchartcontroller.h"
#include "reportperiod.h"
#include "stockchartcontroller.h"

#include "datefilter/datefiltermanager.h"
#include "platform/registry/registry.h"

#include <QJSEngine>

namespace qorv::report {

namespace {
// Find-or-make for a chart controller of type C: a hit returns at once, so the constructor runs
// only on a miss.
template<class C> C *chart(const Services &services)
{
    Registry &registry = *services.registry;
    if (auto *found = registry.find<C>())
        return found;
    // period() may switch the scope itself but restores it, so the scope saved below is still the
    // caller's.
    ReportPeriod &period = ReportControllers::period(services);
    const Registry::ScopeId previous = registry.currentScope();
    registry.setCurrentScope(Registry::NoScope); // for the run, whichever page asked first
    C *made = registry.put<C>(makeShared<C>(period, services), {}, true);
    // Put back so that whatever the calling page registers next lands in its own scope.
    registry.setCurrentScope(previous);
    // A parentless QObject returned to QML from an invokable can be taken over and garbage
    // collected by the JavaScript engine; this mark keeps the registered object out of its reach.
    QJSEngine::setObjectOwnership(made, QJSEngine::CppOwnership);
    return made;
}

// Repeats the ownership mark on every access, which costs nothing and also covers an object that
// was found in the registry instead of made here.
template<class T> QObject *owned(T *object)
{
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}
} // namespace

// Same steps as chart(), written out because the period takes the date filters and the clock
// instead of another period.
ReportPeriod &ReportControllers::period(const Services &services)
{
    Registry &registry = *services.registry;
    if (auto *found = registry.find<ReportPeriod>())
        return *found;
    // The composition root of the report period: the date filters and the clock of the run.
    auto made = makeShared<ReportPeriod>(services.dates(), *services.clock);
    const Registry::ScopeId previous = registry.currentScope();
    registry.setCurrentScope(Registry::NoScope);
    ReportPeriod *period = registry.put<ReportPeriod>(std::move(made), {}, true);
    registry.setCurrentScope(previous);
    QJSEngine::setObjectOwnership(period, QJSEngine::CppOwnership);
    return *period;
}

LineChartController *ReportControllers::line(const Services &services)
{
    return chart<LineChartController>(services);
}

PieChartController *ReportControllers::pie(const Services &services)
{
    return chart<PieChartController>(services);
}

FlatChartController *ReportControllers::flat(const Services &services)
{
    return chart<FlatChartController>(services);
}

ProductChartController *ReportControllers::product(const Services &services)
{
    return chart<ProductChartController>(services);
}

StockChartController *ReportControllers::stock(const Services &services)
{
    return chart<StockChartController>(services);
}

// Unlike the charts this controller can be dropped again through releaseFilter(); the period it
// was built over stays registered, so the next one starts from the same query.
ChartFilterController *ReportControllers::filter(const Services &services)
{
    Registry &registry = *services.registry;
    if (auto *found = registry.find<ChartFilterController>())
        return found;
    ReportPeriod &period = ReportControllers::period(services);
    const Registry::ScopeId previous = registry.currentScope();
    registry.setCurrentScope(Registry::NoScope);
    ChartFilterController *made
        = registry.put<ChartFilterController>(makeShared<ChartFilterController>(period, services));
    registry.setCurrentScope(previous);
    QJSEngine::setObjectOwnership(made, QJSEngine::CppOwnership);
    return made;
}

void ReportControllers::releaseFilter(const Services &services)
{
    services.registry->remove<ChartFilterController>();
}

ReportCharts *ReportCharts::create(QQmlEngine *, QJSEngine *)
{
    // A function-local static, so a second QML engine gets the same instance; the C++ ownership
    // mark keeps an engine from deleting it on teardown.
    static ReportCharts *charts = new ReportCharts(Services::process()); // lives for the run
    QJSEngine::setObjectOwnership(charts, QJSEngine::CppOwnership);
    return charts;
}

QObject *ReportCharts::period() const
{
    return owned(&ReportControllers::period(m_services));
}

QObject *ReportCharts::lineChart() const
{
    return owned(ReportControllers::line(m_services));
}

QObject *ReportCharts::pieChart() const
{
    return owned(ReportControllers::pie(m_services));
}

QObject *ReportCharts::flatChart() const
{
    return owned(ReportControllers::flat(m_services));
}

QObject *ReportCharts::productChart() const
{
    return owned(ReportControllers::product(m_services));
}

QObject *ReportCharts::stockChart() const
{
    return owned(ReportControllers::stock(m_services));
}

QObject *ReportCharts::filterController() const
{
    return owned(ReportControllers::filter(m_services));
}

void ReportCharts::releaseFilterController() const
{
    ReportControllers::releaseFilter(m_services);
}

QObject *ReportCharts::dashboard(QObject *holder) const
{
    auto *dashboard = new ChartController(m_services, holder);
    // onInit() runs before the sub-controllers are started, and both finish before QML sees the
    // object.
    dashboard->onInit();
    dashboard->initSubControllers();
    QJSEngine::setObjectOwnership(dashboard, QJSEngine::CppOwnership);
    return dashboard;
}

} // namespace qorv::report
