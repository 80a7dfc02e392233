import QtQuick
import Qorv.Core
import Qorv.Shift

// "/shiftManagement": the shift list on a phone, the list and the shift detail side by side on a
// tablet or desktop. Both layouts share the route's controller.
AdaptivePage {
    id: root
    objectName: "shiftManagementPage"
    required property ShiftManagementCtrl controller
    property var routeEntry: null

    phone: Component {
        ShiftManagementPageM {
            controller: root.controller
        }
    }
    wide: Component {
        ShiftManagementPageW {
            controller: root.controller
        }
    }
}
