#pragma once

#include "staffmanagectrl.h"

#include "controller/services.h"

namespace qorv::employee {

/// The frame's controller. Its start builds the tabs, then registers the staff list's and the
/// role list's controllers (and, on a tablet or desktop, the two detail controllers).
class StaffManageCtrlImp : public StaffManageCtrl
{
    Q_OBJECT

public:
    explicit StaffManageCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The route's controller: the registered StaffManageCtrl, else a new one registered for
    /// the route's life.
    static StaffManageCtrl *obtain(const Services &services = Services::process());

    void onInit() override;

    [[nodiscard]] QString title() const override;
    [[nodiscard]] StaffCtrl *staffCtrl() const override { return m_staffCtrl; }
    [[nodiscard]] PermissionCtrl *permissionCtrl() const override { return m_permissionCtrl; }
    [[nodiscard]] StaffDetailCtrl *staffDetailCtrl() const override { return m_staffDetailCtrl; }
    [[nodiscard]] PermissionDetailCtrl *permissionDetailCtrl() const override { return m_permissionDetailCtrl; }
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    void checkInitTab() override;

    /// Registers the list controllers (and on a wide screen the detail controllers).
    void onCreateController();

private:
    /// The entry's display name as it stands, or the translation of `fallbackKey` without an entry.
    [[nodiscard]] QString nameOf(const QString &code, const QString &fallbackKey) const;

    // Services, resolved once.
    const Services m_services; ///< handed to the controllers it makes
    Registry &m_registry;
    AppInfor &m_appInfor;

    const bool m_isTablet;
    StaffCtrl *m_staffCtrl = nullptr;
    PermissionCtrl *m_permissionCtrl = nullptr;
    StaffDetailCtrl *m_staffDetailCtrl = nullptr;
    PermissionDetailCtrl *m_permissionDetailCtrl = nullptr;
};

} // namespace qorv::employee
