/*
 * Holds the two day texts of the bill filter and announces their changes, leaving the pickers and
 * the closing query to a derived class. The bills list is looked up once, at construction, and
 * kept in a guarded pointer that turns null when the list is destroyed.
 */
#include "filterbillctrl.h"

#include "orderviewctrl.h"
#include "platform/registry/registry.h"
#include "utils/appdimens.h"

namespace qorv {

FilterBillCtrl::FilterBillCtrl(const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_clock(*services.clock)
    , m_appConfig(*services.appConfig)
    , m_billCtrl(services.registry->find<OrderViewCtrl>())
{
}

OrderViewCtrl *FilterBillCtrl::billCtrl() const
{
    return m_billCtrl;
}

double FilterBillCtrl::periodBoxHeight()
{
    return AppDimens::mulSF(80);
}

void FilterBillCtrl::setFromDate(const QString &day)
{
    if (m_fromDate == day)
        return;
    // Taken before the assignment, because the flag changes only when the first day is set or the
    // last one emptied: setting the from day while the to day is filled emits fromDateChanged
    // alone.
    const bool had = hasPeriod();
    m_fromDate = day;
    Q_EMIT fromDateChanged();
    if (had != hasPeriod())
        Q_EMIT hasPeriodChanged();
}

void FilterBillCtrl::setToDate(const QString &day)
{
    if (m_toDate == day)
        return;
    const bool had = hasPeriod();
    m_toDate = day;
    Q_EMIT toDateChanged();
    if (had != hasPeriod())
        Q_EMIT hasPeriodChanged();
}

} // namespace qorv
