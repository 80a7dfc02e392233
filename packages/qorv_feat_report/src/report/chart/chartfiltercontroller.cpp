/*
 * Gives the period buttons one view of the shared ReportPeriod: reads go straight through to it,
 * and both of its signals come out as the single filterChanged. A range applied in the sheet
 * returns through a callback, which stores it here and then hands it to the period.
 */
#include "chartfiltercontroller.h"

#include "reportperiod.h"

#include <QPointer>

namespace qorv::report {

ChartFilterController::ChartFilterController(ReportPeriod &period, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_period(period)
    , m_reportParamsRequest(period.params())
{
    connect(&m_period, &ReportPeriod::filterNotified, this, &ChartFilterController::notify);
    connect(&m_period, &ReportPeriod::dateFilterChanged, this, &ChartFilterController::filterChanged);
}

bool ChartFilterController::isFilter() const
{
    return m_period.isFilter();
}

QString ChartFilterController::displayName() const
{
    return m_period.displayName();
}

void ChartFilterController::filterDateTime()
{
    // The callback may run after this controller is gone; it then drops the range.
    const QPointer<ChartFilterController> self(this);
    m_period.showFilterPage([self](const ReportParamsRequest &params) {
        if (!self)
            return;
        self->m_reportParamsRequest = params;
        self->notify();
        self->m_period.setParams(params);
    });
}

void ChartFilterController::notify()
{
    Q_EMIT filterChanged();
}

} // namespace qorv::report
