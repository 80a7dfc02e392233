#pragma once

#include "permissiondetailctrl.h"

#include "repository/permissionrepository.h"

#include "controller/services.h"

#include <memory>

namespace qorv {
class Box;
}

namespace qorv::employee {

class PermissionCtrl;

/// The role editor's controller. Only the answer of the latest read is applied (a role chosen
/// while another loads replaces it); a save or a delete on its way ignores a second press.
class PermissionDetailCtrlImp : public PermissionDetailCtrl
{
    Q_OBJECT

public:
    /// `routeArgument`: on a phone the route's role id (0: a new role); on a tablet or desktop
    /// nothing (the list hands each role to `getArguments`).
    explicit PermissionDetailCtrlImp(
        const QVariant &routeArgument = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registered PermissionDetailCtrl, else a new one registered under that type.
    static PermissionDetailCtrl *obtain(const QVariant &routeArgument, const Services &services = Services::process());

    /// The tree, then the route's role (a phone) or nothing (a wide screen).
    void onInit() override;

    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] PermissionRoleRequest roleRequest() const override;
    QCoro::Task<> getAllPermission() override;
    void getArguments(std::optional<qint64> id = std::nullopt) override;
    QCoro::Task<> getRoleById() override;
    void initData() override;
    void resetData() override;
    QCoro::Task<> updatePermission() override;
    QCoro::Task<> deleteFunc() override;
    void onTapParent(int row) override;
    void onTapChild(int row, int child) override;
    void duplicatePermission() override;
    void deletePermission() override;

private:
    [[nodiscard]] bool guarded(const QString &code) const;
    [[nodiscard]] PermissionCtrl *permissionCtrl() const;
    [[nodiscard]] bool mayTick() const { return isCreate().value_or(false) || isEditable(); }
    /// After a save or a delete: the message, the list reloaded and the editor cleared (a phone:
    /// the page closes).
    void showResponse(const BaseResponsePos<> &answer);

    // Services, resolved once.
    Registry &m_registry;
    Router &m_router;
    Permissions &m_permissions;
    /// The application box (the session's store id), as the splash opened it.
    const std::shared_ptr<Box> m_box;

    const QVariant m_routeArgument;
    const bool m_isTablet;
    const Services m_services;
    PermissionRepository m_repository{this};
    /// Raised by each read and each change of role; an answer with an older ticket is dropped.
    quint64 m_readTicket = 0;
    bool m_treeLoaded = false;
};

} // namespace qorv::employee
