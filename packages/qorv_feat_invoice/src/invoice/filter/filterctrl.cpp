/*
 * Holds the period being edited apart from the list's own query until the sheet ends. Both cancel
 * and apply set m_result before they emit finished, so a listener can read result() straight from
 * its slot.
 */
#include "filterctrl.h"

namespace qorv::invoice {

FilterCtrl::FilterCtrl(const InvoiceParams &listFilter, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_customerName(listFilter.customerName)
    , m_fromDateStr(listFilter.fromDate)
    , m_toDateStr(listFilter.toDate)
{
}

void FilterCtrl::setDates(const QString &from, const QString &to)
{
    if (from == m_fromDateStr && to == m_toDateStr)
        return;
    m_fromDateStr = from;
    m_toDateStr = to;
    Q_EMIT datesChanged();
}

void FilterCtrl::cancel()
{
    if (hasChanges())
        m_result = InvoiceParams{};
    else
        m_result.reset();
    Q_EMIT finished();
}

void FilterCtrl::apply()
{
    // Starts from a default InvoiceParams, so fields other than the name and period don't carry
    // over from the list's query.
    InvoiceParams p;
    p.customerName = m_customerName;
    p.fromDate = m_fromDateStr;
    p.toDate = m_toDateStr;
    m_result = p;
    Q_EMIT finished();
}

} // namespace qorv::invoice
