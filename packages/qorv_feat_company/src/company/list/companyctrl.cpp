/*
 * Keeps the flat store list and the open groups, and derives the displayed rows from both.
 */
#include "companyctrl.h"

namespace qorv::company {

void CompanyCtrl::setAdding(std::optional<bool> adding)
{
    if (m_adding == adding)
        return;
    m_adding = adding;
    Q_EMIT addingChanged();
}

void CompanyCtrl::openStore(int storeIndex)
{
    // The index counts stores, not displayed rows, and one outside the list is ignored.
    if (storeIndex < 0 || storeIndex >= m_stores.size())
        return;
    goToCompanyDetail(m_stores.at(storeIndex));
}

void CompanyCtrl::toggleGroup(qint64 comOwnerId)
{
    // Open ids outlive a reload, so setStores shows the same groups open again.
    if (!m_openOwners.removeOne(comOwnerId))
        m_openOwners.append(comOwnerId);
    rebuildRows();
}

void CompanyCtrl::setStores(QList<Company> stores)
{
    m_stores = std::move(stores);
    rebuildRows();
    Q_EMIT storesChanged();
}

void CompanyCtrl::rebuildRows()
{
    m_rows.setItems(CompanyGroups::rows(m_stores, m_openOwners));
}

} // namespace qorv::company
