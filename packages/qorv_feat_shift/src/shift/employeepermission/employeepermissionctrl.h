#pragma once

#include "employeerowview.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/listemployeerequest.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv::shift {

/// The store's employees with the right to open shifts, each change sent at once; a switch shows
/// the new value only once the back-end took it. Works online only.
class EmployeePermissionCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the shift permission route makes its controller")
    /// The rows shown; each row's record is an EmployeeRowView's keys.
    Q_PROPERTY(qorv::RecordListModelBase *employees READ employeesModel CONSTANT)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    static inline const QString kRoute = QStringLiteral("/employeePermission");

    [[nodiscard]] RecordListModelBase *employeesModel() { return &m_rows; }
    [[nodiscard]] const QList<EmployeeModel> &items() const { return m_items; }

    [[nodiscard]] virtual ListEmployeeRequest listEmployeeRequest() const = 0;
    /// One page: the first replaces the list, a load-more appends; an answer a newer first-page
    /// load overtook is dropped.
    virtual QCoro::Task<> getListEmployee(bool isLoadmore = false) = 0;
    virtual QCoro::Task<> refresh() = 0;
    virtual QCoro::Task<> loadMore() = 0;
    /// Sends `employee` (with its new right); on success it replaces the row of its id.
    virtual QCoro::Task<> updatePermission(EmployeeModel employee) = 0;

    Q_INVOKABLE void onRefresh() { refresh(); }
    Q_INVOKABLE void onLoadMore() { loadMore(); }
    /// The switch of the row `row` was moved to `on`.
    Q_INVOKABLE void toggle(int row, bool on);

protected:
    void setItems(QList<EmployeeModel> items);
    void appendItems(const QList<EmployeeModel> &items);
    void replaceItem(const EmployeeModel &employee);

private:
    RecordListModel<EmployeeRowView> m_rows;
    QList<EmployeeModel> m_items;
};

} // namespace qorv::shift
