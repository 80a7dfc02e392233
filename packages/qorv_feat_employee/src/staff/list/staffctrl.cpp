/*
 * Turns search input and row taps into list loads and openings, which the subclass carries out.
 */
#include "staffctrl.h"

namespace qorv::employee {

void StaffCtrl::functionSearch(const QString &text)
{
    setSearchText(text);
    setSearching(!text.isEmpty());
    setHasSearchText(!text.isEmpty());
    page = 0;
    // The keyword stays in the request, so refreshing and loading more keep the filter.
    m_request.keyword = text;
    getStaffList();
}

void StaffCtrl::openRow(int row)
{
    if (row >= 0 && row < m_staffs.count())
        goToStaffDetail(m_staffs.at(row).id);
}

void StaffCtrl::setSelectedStaffId(qint64 id)
{
    if (m_selectedStaffId == id)
        return;
    m_selectedStaffId = id;
    Q_EMIT selectedStaffIdChanged();
}

} // namespace qorv::employee
