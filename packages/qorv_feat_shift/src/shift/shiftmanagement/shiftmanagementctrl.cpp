/*
 * Keeps the shifts and their rows in step, so a row index from the page finds its shift in
 * m_items, and announces period changes.
 */
#include "shiftmanagementctrl.h"

namespace qorv::shift {

void ShiftManagementCtrl::openRow(int row)
{
    if (row >= 0 && row < m_items.size())
        goToDetail(m_items.at(row).id);
}

void ShiftManagementCtrl::setItems(QList<ShiftDetailModel> shifts, const QDateTime &now, std::optional<qint64> ownerId)
{
    m_items = std::move(shifts);
    m_rows.setItems(ShiftView::rows(m_items, std::nullopt, now, ownerId));
}

void ShiftManagementCtrl::appendItems(
    const QList<ShiftDetailModel> &shifts, const QDateTime &now, std::optional<qint64> ownerId)
{
    // Taken before the append, when last() is still the shift above the new ones; the new rows are
    // built with it as their predecessor.
    const std::optional<ShiftDetailModel> previous
        = m_items.isEmpty() ? std::nullopt : std::optional<ShiftDetailModel>(m_items.last());
    m_items.append(shifts);
    m_rows.append(ShiftView::rows(shifts, previous, now, ownerId));
}

void ShiftManagementCtrl::setDateFilter(std::optional<DateFilterModel> period)
{
    m_dateFilter = std::move(period);
    Q_EMIT filterChanged();
}

} // namespace qorv::shift
