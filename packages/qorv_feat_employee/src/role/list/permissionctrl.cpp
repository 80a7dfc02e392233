/*
 * Stores the search text before starting the load that reads it, and ignores taps on rows outside
 * the list.
 */
#include "permissionctrl.h"

namespace qorv::employee {

void PermissionCtrl::functionSearch(const QString &text)
{
    setSearchText(text);
    setHasSearchText(!text.isEmpty());
    m_searchKeyword = text;
    getAllPermission();
}

void PermissionCtrl::openRow(int row)
{
    if (row >= 0 && row < m_roles.count())
        goToDetail(m_roles.at(row).id);
}

} // namespace qorv::employee
