/*
 * Opens the roles screens with real controllers over the gallery's roles, either inside the staff
 * frame or as the editor alone. Both ways first drop the controllers of earlier screens, then set
 * permissions, and only then create new ones, so that nothing is built on old state. The editor is
 * loaded by the shared settle(), which blocks until the tree and the role have arrived.
 */
#include "rolegallery.h"

#include "editor/permissiondetailctrlimp.h"
#include "frame/staffmanagectrlimp.h"
#include "list/permissionctrlimp.h"
#include "list/staffctrl.h"

#include "detail/staffdetailctrl.h"
#include "platform/registry/registry.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"

#include <QCoroTask>

using namespace qorv;
using namespace qorv::employee;

namespace {

// Covers the frame and the controllers it exposes, since one left registered could bring an
// earlier role or tab into the next screen.
void forgetControllers()
{
    Registry::instance().remove<PermissionDetailCtrl>();
    Registry::instance().remove<StaffDetailCtrl>();
    Registry::instance().remove<PermissionCtrl>();
    Registry::instance().remove<StaffCtrl>();
    Registry::instance().remove<StaffManageCtrl>();
}

/// The owner may see and change staff and roles.
void grantRoles()
{
    Permissions::instance().apply(
        {QStringLiteral("0101"), QStringLiteral("0102"), QStringLiteral("0103"), QStringLiteral("0104"),
            QStringLiteral("0201"), QStringLiteral("0202"), QStringLiteral("0203"), QStringLiteral("0204")});
}

/// The store shows both tabs.
void showStaffEntries()
{
    QList<DisplayConfigModel> list = AppInfor::instance().listDisplayConfig();
    // Numbers only the entries added here, so a code that is already configured uses up no
    // position and keeps its own settings.
    int position = 1;
    for (const auto &[code, name] :
        QList<std::pair<QString, QString>>{{QStringLiteral("NV/US"), QStringLiteral("Nhân viên")},
            {QStringLiteral("VT/US"), QStringLiteral("Vai trò")}}) {
        if (AppInfor::instance().displayConfig(code))
            continue;
        DisplayConfigModel entry;
        entry.code = code;
        entry.displayName = name;
        entry.position = position++;
        entry.active = true;
        list.append(entry);
    }
    AppInfor::instance().updateDisplayConfig(list);
}

void keep(QObject *o)
{
    if (o)
        QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
}

/// Loads the editor's tree and role, then opens the first two groups.
void settle(PermissionDetailCtrl *editor)
{
    // The permission tree is fetched before the role, whose rights are shown on it.
    QCoro::waitFor(editor->getAllPermission());
    // An absent id and 0 both mean a new role, for which there is nothing to read.
    if (editor->roleId().value_or(0) != 0)
        QCoro::waitFor(editor->getRoleById());
    // These calls toggle, so they rely on a newly made editor whose groups are still closed.
    editor->toggleCollapsed(0);
    editor->toggleCollapsed(6);
}

} // namespace

QObject *RoleGallery::frame(int roleId)
{
    forgetControllers();
    grantRoles();
    showStaffEntries();
    StaffManageCtrl *m = StaffManageCtrlImp::obtain();
    keep(m);
    // Some of these may be null, depending on the layout; keep() skips them.
    keep(m->staffCtrl());
    keep(m->permissionCtrl());
    keep(m->staffDetailCtrl());
    keep(m->permissionDetailCtrl());
    m->selectTab(StaffFilterModel::kRoleTab);
    QCoro::waitFor(m->permissionCtrl()->getAllPermission());
    // Only a layout with an editor column has this controller; elsewhere `roleId` has no effect.
    if (PermissionDetailCtrl *editor = m->permissionDetailCtrl()) {
        editor->getArguments(roleId);
        settle(editor);
    }
    return m;
}

QObject *RoleGallery::editor(int roleId)
{
    forgetControllers();
    grantRoles();
    // No frame creates the role list here, so it is registered by hand before the editor is
    // obtained.
    PermissionCtrl *list = Registry::instance().put<PermissionCtrl>(makeShared<PermissionCtrlImp>());
    keep(list);
    // The id is widened to qint64 because a QVariant remembers the exact type it was given.
    PermissionDetailCtrl *editor = PermissionDetailCtrlImp::obtain(QVariant::fromValue(qint64(roleId)));
    keep(editor);
    editor->getArguments(roleId);
    settle(editor);
    return editor;
}
