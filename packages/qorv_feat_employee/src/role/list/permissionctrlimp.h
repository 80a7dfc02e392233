#pragma once

#include "permissionctrl.h"

#include "repository/permissionrepository.h"

#include "controller/services.h"

namespace qorv::employee {

/// The role list's controller. Loads are numbered: an answer that a newer search or reload
/// overtook is dropped, so a slow answer never lands on another search's list. The page size is
/// fixed when it is made: 20 on a tablet or desktop, 10 on a phone.
class PermissionCtrlImp : public PermissionCtrl
{
    Q_OBJECT

public:
    explicit PermissionCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The first page.
    void onInit() override;

    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] QString title() const override;
    [[nodiscard]] PermissionDetailCtrl *permissionDetailCtrl() const override;
    QCoro::Task<> getAllPermission(bool isRefresh = true) override;
    QCoro::Task<> goToDetail(qint64 id) override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> loadMore() override;

private:
    // Services, resolved once.
    Registry &m_registry;
    Router &m_router;
    AppInfor &m_appInfor;
    Permissions &m_permissions;

    const bool m_isTablet;
    PermissionRepository m_repository{this};
    /// Raised by each load; an answer with an older ticket is dropped.
    quint64 m_loadTicket = 0;
};

} // namespace qorv::employee
