/*
 * Keeps the selected tab as a type and works out its row on demand, so reordering the tabs leaves
 * the selection alone.
 */
#include "tagmanagectrl.h"

namespace qorv::tag {

void TagManageCtrl::setTabIndex(int type)
{
    if (m_tabIndex == type)
        return;
    m_tabIndex = type;
    Q_EMIT tabIndexChanged();
    Q_EMIT titlesChanged();
}

int TagManageCtrl::tabPlace() const
{
    // A selected type without a tab gives place 0.
    return std::max(0, placeOf(m_tabIndex));
}

int TagManageCtrl::placeOf(int type) const
{
    for (int place = 0; place < m_tabs.count(); ++place) {
        if (m_tabs.at(place).type == type)
            return place;
    }
    return -1;
}

void TagManageCtrl::setTabs(QList<TagFilterModel> tabs)
{
    m_tabs.setItems(std::move(tabs));
    Q_EMIT tabsChanged();
    // tabPlace shares this signal and can move with the new order.
    Q_EMIT tabIndexChanged();
}

} // namespace qorv::tag
