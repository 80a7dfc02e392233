#pragma once

#include "platform/router/router.h"

namespace qorv {

class AppRegistration;

/// The staff package's route list, under the employee place of the route table. Its pages bring
/// their routes; until then the table's pending routes keep their names.
struct RoutePageEmployee
{
    /// The package's place in the application's route table.
    static inline const QString package = QStringLiteral("employee");

    /// The staff-and-roles frame (its tabs hold the staff list and the role list).
    static inline const QString staffRoute = QStringLiteral("/staff");
    /// A phone's staff detail: the member's id as the argument (0 or none: a new member).
    static inline const QString staffDetailRoute = QStringLiteral("/staff_detail");

    /// The staff list's view (the frame's staff tab; on a tablet or desktop the list beside the
    /// detail pane). Its controller is the registered StaffCtrl.
    static inline const QUrl staffListPage
        = QUrl(QStringLiteral("qrc:/Qorv/Employee/qml/staff/list/StaffMobilePage.qml"));
    /// The staff detail's view (the phone's "/staff_detail" page and the wide layout's pane).
    static inline const QUrl staffDetailPage
        = QUrl(QStringLiteral("qrc:/Qorv/Employee/qml/staff/detail/StaffDetailPage.qml"));

    /// A phone's role editor: the role's id as the argument (0: a new role).
    static inline const QString permissionDetailRoute = QStringLiteral("/permission_detail");
    /// The staff-and-roles frame's view (phone tabs or the three wide columns).
    static inline const QUrl staffManagePage = QUrl(QStringLiteral("qrc:/Qorv/Employee/qml/frame/StaffManagePage.qml"));
    /// The role editor's view (the phone's "/permission_detail" page and the wide layout's column).
    static inline const QUrl permissionDetailPage
        = QUrl(QStringLiteral("qrc:/Qorv/Employee/qml/role/editor/PermissionDetailPage.qml"));

    static QList<RouteDef> route();
};

/// Registers the staff package: its routes (and, through them, its page controllers).
void registerEmployee(AppRegistration &app);

} // namespace qorv
