#include "routepageemployee.h"

#include "detail/staffdetailctrlimp.h"
#include "editor/permissiondetailctrlimp.h"
#include "staffmanagectrlimp.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageEmployee::route()
{
    // One entry per page route, each added with its page. The route table is where each page's
    // services are resolved (the process's, handed to the controller).
    return {
        // The staff-and-roles frame, which the home screen's staff tile opens: tabs on a phone,
        // three columns on a tablet or desktop.
        {employee::StaffManageCtrl::kRoute, staffManagePage,
            [](const QVariant &) -> QObject * { return employee::StaffManageCtrlImp::obtain(Services::process()); }},
        // A phone's staff detail: the member's id (0 or none: a new member).
        {staffDetailRoute, staffDetailPage,
            [](const QVariant &args) -> QObject * {
                return employee::StaffDetailCtrlImp::obtain(args, Services::process());
            }},
        // A phone's role editor: the role's id (0: a new role).
        {permissionDetailRoute, permissionDetailPage,
            [](const QVariant &args) -> QObject * {
                return employee::PermissionDetailCtrlImp::obtain(args, Services::process());
            }},
    };
}

void registerEmployee(AppRegistration &app)
{
    app.addRoutes(RoutePageEmployee::package, RoutePageEmployee::route());
}

} // namespace qorv
