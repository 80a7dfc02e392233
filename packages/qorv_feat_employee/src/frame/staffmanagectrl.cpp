/*
 * Holds the frame's current tab and its tab list and signals their changes, dropping a tab choice
 * that changes nothing.
 */
#include "staffmanagectrl.h"

#include <QVariantMap>

namespace qorv::employee {

void StaffManageCtrl::setCurrentTab(int tab)
{
    if (m_currentTab == tab)
        return;
    m_currentTab = tab;
    Q_EMIT currentTabChanged();
}

QVariantList StaffManageCtrl::tabEntriesList() const
{
    QVariantList out;
    for (const StaffFilterModel &entry : m_tabEntries)
        out.append(QVariantMap{{QStringLiteral("index"), entry.index}, {QStringLiteral("icon"), entry.icon},
            {QStringLiteral("title"), entry.title}, {QStringLiteral("position"), entry.position}});
    return out;
}

void StaffManageCtrl::setTabs(QList<StaffFilterModel> entries, QMap<int, QString> titles)
{
    m_tabEntries = std::move(entries);
    m_tabTitles = std::move(titles);
    Q_EMIT tabsChanged();
    // Sent even when the index stays the same, because `title` notifies through this signal and
    // its text may be new.
    Q_EMIT currentTabChanged();
}

} // namespace qorv::employee
