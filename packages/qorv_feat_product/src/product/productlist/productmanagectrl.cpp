/*
 * Keeps the tab state of both management pages and signals a choice only when it really changes;
 * the phone page chooses by index, the wide page by type.
 */
#include "productmanagectrl.h"

#include <algorithm>

namespace qorv::product {

void ProductManageCtrl::setCurrentTab(int index)
{
    if (index == m_currentTab || index < 0 || index >= m_tabs.size())
        return;
    m_currentTab = index;
    Q_EMIT currentTabChanged();
}

void ProductManageCtrl::setTabs(QList<ProductFilterModel> tabs, QString title)
{
    m_tabs = std::move(tabs);
    m_title = std::move(title);
    Q_EMIT tabsChanged();
    // An index into the old tabs means nothing in the new list, so the choice returns to 0 once
    // the new tabs are announced.
    if (m_currentTab != 0) {
        m_currentTab = 0;
        Q_EMIT currentTabChanged();
    }
}

void ProductWindowManageCtrl::setCurrentTabType(int type)
{
    const bool known
        = std::any_of(m_tabs.cbegin(), m_tabs.cend(), [type](const ProductFilterModel &t) { return t.type == type; });
    if (known)
        chooseType(type);
}

void ProductWindowManageCtrl::chooseType(int type)
{
    if (type == m_currentTabType)
        return;
    m_currentTabType = type;
    Q_EMIT currentTabTypeChanged();
}

// The chosen type is left as it was; the caller picks one with chooseType.
void ProductWindowManageCtrl::setTabs(QList<ProductFilterModel> tabs, QString listTitle)
{
    m_tabs = std::move(tabs);
    m_listTitle = std::move(listTitle);
    Q_EMIT tabsChanged();
}

} // namespace qorv::product
