/*
 * Keeps the list's tab and chosen customer, signalling only real changes, and hands searches and
 * row taps to the subclass's coroutines.
 */
#include "customerctrl.h"

#include "customertabs.h"

namespace qorv::customer {

CustomerCtrl::CustomerCtrl(const Services &services, QObject *parent)
    : BaseSearchAppbarController(services, parent)
{
    m_customerParam.size = kPageSize;
}

QVariantList CustomerCtrl::tabs() const
{
    return CustomerTabs::toVariantList(m_listFilter);
}

void CustomerCtrl::setIndexTab(int index)
{
    if (m_indexTab == index)
        return;
    m_indexTab = index;
    Q_EMIT indexTabChanged();
}

void CustomerCtrl::setChosenCustomer(const QVariantMap &customer)
{
    if (m_chosenCustomer == customer)
        return;
    m_chosenCustomer = customer;
    Q_EMIT chosenCustomerChanged();
}

void CustomerCtrl::onSearch(const QString &text)
{
    setSearchText(text);
    // Two blanks count as not searching, yet functionSearch still receives them untrimmed.
    setSearching(!text.trimmed().isEmpty());
    functionSearch(text);
}

void CustomerCtrl::onTapCustomer(int row)
{
    if (row < 0 || row >= m_customers.count())
        return;
    // The task is not awaited, so this can return before the opening has finished.
    onFuncItemCustomer(m_customers.at(row));
}

} // namespace qorv::customer
