#pragma once

#include "detail/staffdetailctrl.h"
#include "editor/permissiondetailctrl.h"
#include "list/permissionctrl.h"
#include "list/staffctrl.h"
#include "model/stafffiltermodel.h"

#include "controller/basegetxcontroller.h"

#include <QVariantList>

namespace qorv::employee {

/// The staff-and-roles frame ("/staff"): up to two tabs, the staff list ("NV/US") and the role
/// list ("VT/US"), each shown while its display entry is active, titled and ordered by it. It
/// registers both list controllers (each starts loading at once, whether its tab shows or not)
/// and, on a tablet or desktop, both detail controllers; they live as long as it does.
class StaffManageCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the staff route makes its controller")
    /// The current tab: 0 staff, 1 roles.
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    /// The tabs that show, in position order; each {index, icon, title, position}.
    Q_PROPERTY(QVariantList tabEntries READ tabEntriesList NOTIFY tabsChanged)
    /// The phone's tab bar: both tabs show; its tabs are staff then roles, whatever the positions.
    Q_PROPERTY(bool showTabBar READ showTabBar NOTIFY tabsChanged)
    Q_PROPERTY(bool hasStaffTab READ hasStaffTab NOTIFY tabsChanged)
    Q_PROPERTY(bool hasRoleTab READ hasRoleTab NOTIFY tabsChanged)
    Q_PROPERTY(QString staffTitle READ staffTitle NOTIFY tabsChanged)
    Q_PROPERTY(QString roleTitle READ roleTitle NOTIFY tabsChanged)
    /// The phone app bar's title: the current tab's.
    Q_PROPERTY(QString title READ title NOTIFY currentTabChanged)
    Q_PROPERTY(qorv::employee::StaffCtrl *staffCtrl READ staffCtrl CONSTANT)
    Q_PROPERTY(qorv::employee::PermissionCtrl *permissionCtrl READ permissionCtrl CONSTANT)
    /// The detail columns' controllers on a tablet or desktop; none on a phone.
    Q_PROPERTY(qorv::employee::StaffDetailCtrl *staffDetailCtrl READ staffDetailCtrl CONSTANT)
    Q_PROPERTY(qorv::employee::PermissionDetailCtrl *permissionDetailCtrl READ permissionDetailCtrl CONSTANT)
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)

public:
    using BaseGetxController::BaseGetxController;

    static inline const QString kRoute = QStringLiteral("/staff");
    static inline const QString kStaffConfig = QStringLiteral("NV/US");
    static inline const QString kRoleConfig = QStringLiteral("VT/US");

    [[nodiscard]] int currentTab() const { return m_currentTab; }
    void setCurrentTab(int tab);
    [[nodiscard]] const QList<StaffFilterModel> &tabEntries() const { return m_tabEntries; }
    [[nodiscard]] QVariantList tabEntriesList() const;
    /// Tab index (0 staff, 1 roles) -> title, for the tabs that show.
    [[nodiscard]] const QMap<int, QString> &tabTitles() const { return m_tabTitles; }
    [[nodiscard]] bool hasStaffTab() const { return m_tabTitles.contains(StaffFilterModel::kStaffTab); }
    [[nodiscard]] bool hasRoleTab() const { return m_tabTitles.contains(StaffFilterModel::kRoleTab); }
    [[nodiscard]] bool showTabBar() const { return hasStaffTab() && hasRoleTab(); }
    [[nodiscard]] QString staffTitle() const { return m_tabTitles.value(StaffFilterModel::kStaffTab); }
    [[nodiscard]] QString roleTitle() const { return m_tabTitles.value(StaffFilterModel::kRoleTab); }
    [[nodiscard]] virtual QString title() const = 0;
    [[nodiscard]] virtual StaffCtrl *staffCtrl() const = 0;
    [[nodiscard]] virtual PermissionCtrl *permissionCtrl() const = 0;
    [[nodiscard]] virtual StaffDetailCtrl *staffDetailCtrl() const = 0;
    [[nodiscard]] virtual PermissionDetailCtrl *permissionDetailCtrl() const = 0;
    [[nodiscard]] virtual bool isTabletLayout() const = 0;

    /// Builds the tabs, their titles and the current tab from the display configuration.
    virtual void checkInitTab() = 0;

    // What the pages call.
    /// A tap on a tab: the phone's tab bar or the wide side list (0 staff, 1 roles).
    Q_INVOKABLE void selectTab(int index) { setCurrentTab(index); }

Q_SIGNALS:
    void currentTabChanged();
    void tabsChanged();

protected:
    void setTabs(QList<StaffFilterModel> entries, QMap<int, QString> titles);

private:
    int m_currentTab = 0;
    QList<StaffFilterModel> m_tabEntries;
    QMap<int, QString> m_tabTitles;
};

} // namespace qorv::employee
