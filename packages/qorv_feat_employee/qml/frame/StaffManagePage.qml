import QtQuick
import Qorv.Core
import Qorv.Employee

// "/staff": the staff-and-roles frame, tabs on a phone and three columns on a tablet or
// desktop. Both layouts share the route's controller.
AdaptivePage {
    id: root
    objectName: "staffManagePage"
    required property StaffManageCtrl controller
    property var routeEntry: null

    phone: Component {
        StaffManagePageM {
            controller: root.controller
        }
    }
    wide: Component {
        StaffManagePageW {
            controller: root.controller
        }
    }
}
