/*
 * Holds the employees as models and as row views, both changed together, so one index names the
 * same employee in each. A switch move leaves both as they are and hands a changed copy to
 * updatePermission.
 */
#include "employeepermissionctrl.h"

namespace qorv::shift {

void EmployeePermissionCtrl::toggle(int row, bool on)
{
    if (row < 0 || row >= m_items.size())
        return;
    // The row itself keeps its value: the switch redraws from the list once the change is taken.
    m_rows.refreshRow(row);
    updatePermission(m_items.at(row).copyWith(on));
}

void EmployeePermissionCtrl::setItems(QList<EmployeeModel> items)
{
    m_items = std::move(items);
    QList<EmployeeRowView> rows;
    for (const EmployeeModel &e : m_items)
        rows << EmployeeRowView::of(e);
    m_rows.setItems(rows);
}

void EmployeePermissionCtrl::appendItems(const QList<EmployeeModel> &items)
{
    m_items.append(items);
    QList<EmployeeRowView> rows;
    for (const EmployeeModel &e : items)
        rows << EmployeeRowView::of(e);
    m_rows.append(rows);
}

void EmployeePermissionCtrl::replaceItem(const EmployeeModel &employee)
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        // Matched by id, not by index, because the list may have been replaced or extended while
        // the request ran.
        if (m_items.at(i).id == employee.id) {
            m_items[i] = employee;
            m_rows.replace(int(i), EmployeeRowView::of(employee));
        }
    }
}

} // namespace qorv::shift
