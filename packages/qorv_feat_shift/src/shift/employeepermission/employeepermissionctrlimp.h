#pragma once

#include "employeepermissionctrl.h"

#include "repository/employeepermissionrepository.h"

#include "controller/services.h"

namespace qorv::shift {

/// The shift permission screen's controller. First-page loads are numbered, so an answer that a
/// refresh overtook is dropped, and so is a load-more of an older list.
class EmployeePermissionCtrlImp : public EmployeePermissionCtrl
{
    Q_OBJECT

public:
    explicit EmployeePermissionCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registered EmployeePermissionCtrl, else a new one registered for the route's life.
    static EmployeePermissionCtrl *obtain(const Services &services = Services::process());

    /// The base start, then page 0.
    void onInit() override;

    [[nodiscard]] ListEmployeeRequest listEmployeeRequest() const override;
    QCoro::Task<> getListEmployee(bool isLoadmore = false) override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> loadMore() override;
    QCoro::Task<> updatePermission(EmployeeModel employee) override;

private:
    AppConfig &m_appConfig;

    const bool m_isTablet;
    EmployeePermissionRepository m_repository{this};
    quint64 m_loadTicket = 0;
};

} // namespace qorv::shift
