/*
 * Decides from the display configuration which tabs show, in what order and which one opens, then
 * makes the controllers behind them. `obtain` reuses the frame controller found in the registry,
 * or registers a new one. Its `onInit` builds the tabs first, creates the controllers next and
 * runs the base start last. The controller pointers are null until then, and the detail pointers
 * stay null on a phone.
 */
#include "staffmanagectrlimp.h"

#include "detail/staffdetailctrlimp.h"
#include "editor/permissiondetailctrlimp.h"
#include "list/permissionctrlimp.h"
#include "list/staffctrlimp.h"

#include "platform/registry/registry.h"
#include "platform/tr/tr.h"
#include "session/appinfor/appinfor.h"
#include "utils/appconfig.h"

#include <algorithm>

namespace qorv::employee {

StaffManageCtrlImp::StaffManageCtrlImp(const Services &services, QObject *parent)
    : StaffManageCtrl(services, parent)
    , m_services(services)
    , m_registry(*services.registry)
    , m_appInfor(*services.appInfor)
    , m_isTablet(services.appConfig->isTabletDevice())
{
}

StaffManageCtrl *StaffManageCtrlImp::obtain(const Services &services)
{
    if (auto *found = services.registry->find<StaffManageCtrl>())
        return found;
    return services.registry->put<StaffManageCtrl>(makeShared<StaffManageCtrlImp>(services));
}

void StaffManageCtrlImp::onInit()
{
    checkInitTab();
    onCreateController();
    StaffManageCtrl::onInit();
}

void StaffManageCtrlImp::onCreateController()
{
    m_staffCtrl = m_registry.put<StaffCtrl>(makeShared<StaffCtrlImp>(m_services));
    m_permissionCtrl = m_registry.put<PermissionCtrl>(makeShared<PermissionCtrlImp>(m_services));
    if (m_isTablet) {
        m_staffDetailCtrl = StaffDetailCtrlImp::obtain(QVariant(), m_services);
        // No role is chosen at the start; the editor then waits for a `getArguments` call with an
        // id.
        m_permissionDetailCtrl = PermissionDetailCtrlImp::obtain(QVariant(), m_services);
    }
}

QString StaffManageCtrlImp::nameOf(const QString &code, const QString &fallbackKey) const
{
    const auto entry = m_appInfor.displayConfig(code);
    return entry ? entry->displayName : m_tr.t(fallbackKey);
}

QString StaffManageCtrlImp::title() const
{
    // Looks the name up at each call instead of reading the stored titles, so it gives a text even
    // for a tab that is not shown.
    if (currentTab() != StaffFilterModel::kStaffTab)
        return nameOf(kRoleConfig, QStringLiteral("permission_label"));
    return nameOf(kStaffConfig, QStringLiteral("staff_staff"));
}

void StaffManageCtrlImp::checkInitTab()
{
    const auto staff = m_appInfor.displayConfig(kStaffConfig);
    const auto roles = m_appInfor.displayConfig(kRoleConfig);
    const bool showStaff = staff && staff->active;
    const bool showRoles = roles && roles->active;
    QList<StaffFilterModel> entries;
    QMap<int, QString> titles;
    // If neither entry is active, the tab list stays empty and this choice stands: the current tab
    // is 1.
    if (!showStaff)
        setCurrentTab(StaffFilterModel::kRoleTab);
    if (showStaff) {
        const QString title = nameOf(kStaffConfig, QStringLiteral("staff_staff"));
        titles.insert(StaffFilterModel::kStaffTab, title);
        entries.append({StaffFilterModel::kStaffTab, QStringLiteral("person"), title, staff->position});
    }
    if (showRoles) {
        const QString title = nameOf(kRoleConfig, QStringLiteral("permission_label"));
        titles.insert(StaffFilterModel::kRoleTab, title);
        entries.append({StaffFilterModel::kRoleTab, QStringLiteral("settings"), title, roles->position});
    }
    // Equal positions keep the staff tab first.
    std::stable_sort(entries.begin(), entries.end(),
        [](const StaffFilterModel &a, const StaffFilterModel &b) { return a.position < b.position; });
    // The first tab by position opens: staff at position 2 and roles at position 1 sort to roles,
    // staff, so the current tab becomes 1. A repeated call overrides the tab the user had chosen.
    if (!entries.isEmpty())
        setCurrentTab(entries.first().index);
    setTabs(entries, titles);
}

} // namespace qorv::employee
