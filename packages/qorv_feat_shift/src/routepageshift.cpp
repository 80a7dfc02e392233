#include "routepageshift.h"

#include "employeepermission/employeepermissionctrlimp.h"
#include "shiftdetail/shiftdetailctrlimp.h"
#include "shiftmanagement/shiftmanagementctrlimp.h"

#include "platform/router/appregistration.h"

namespace qorv {

QList<RouteDef> RoutePageShift::route()
{
    // The route table is where each page's services are resolved (the process's, handed to the
    // controller).
    return {
        // The shift list: the list alone on a phone, list and detail side by side elsewhere.
        {shift::ShiftManagementCtrl::kRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Shift/qml/shift/shiftmanagement/ShiftManagementPage.qml")),
            [](const QVariant &) -> QObject * { return shift::ShiftManagementCtrlImp::obtain(Services::process()); }},
        // A phone's shift detail: the shift id (an integer).
        {shift::ShiftManagementCtrl::kDetailRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Shift/qml/shift/shiftdetail/ShiftDetailPage.qml")),
            [](const QVariant &args) -> QObject * {
                return shift::ShiftDetailCtrlImp::obtain(args, Services::process());
            }},
        {shift::EmployeePermissionCtrl::kRoute,
            QUrl(QStringLiteral("qrc:/Qorv/Shift/qml/shift/employeepermission/EmployeePermissionPage.qml")),
            [](const QVariant &) -> QObject * {
                return shift::EmployeePermissionCtrlImp::obtain(Services::process());
            }},
    };
}

void registerShift(AppRegistration &app)
{
    app.addRoutes(RoutePageShift::package, RoutePageShift::route());
}

} // namespace qorv
