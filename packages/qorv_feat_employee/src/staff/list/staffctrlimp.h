#pragma once

#include "staffctrl.h"

#include "repository/staffrepository.h"

#include "controller/services.h"

namespace qorv::employee {

/// The staff list's controller. Loads are numbered: an answer that a newer search or reload
/// overtook is dropped, so a slow answer never lands on another search's list.
class StaffCtrlImp : public StaffCtrl
{
    Q_OBJECT

public:
    explicit StaffCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registered StaffCtrl, else a new one registered under that type.
    static StaffCtrl *obtain(const Services &services = Services::process());

    /// The first page.
    void onInit() override;

    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] QString title() const override;
    [[nodiscard]] StaffDetailCtrl *staffDetailCtrl() const override;
    QCoro::Task<> getStaffList(bool isRefresh = true) override;
    QCoro::Task<> goToStaffDetail(qint64 id) override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> loadMore() override;

private:
    [[nodiscard]] bool guarded(const QString &code) const;

    // Services, resolved once.
    Registry &m_registry;
    Router &m_router;
    AppInfor &m_appInfor;
    Permissions &m_permissions;

    const bool m_isTablet;
    StaffRepository m_repository{this};
    /// Raised by each load; an answer with an older ticket is dropped.
    quint64 m_loadTicket = 0;
};

} // namespace qorv::employee
