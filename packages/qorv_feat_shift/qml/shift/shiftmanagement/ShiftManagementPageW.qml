import QtQuick
import Qorv.Core
import Qorv.Shift

// The shift list of a tablet or desktop: the list in the left three fifths, the detail of the
// tapped shift in the right two fifths, each pane with its own app bar.
Rectangle {
    id: root
    objectName: "shiftManagementPageW"
    required property ShiftManagementCtrl controller
    color: Theme.scaffoldBackgroundColor

    Row {
        anchors.fill: parent
        ShiftManagementPageM {
            objectName: "shiftManagementW_list"
            width: Math.round(root.width * 3 / 5)
            height: parent.height
            controller: root.controller
        }
        Rectangle {
            width: 1
            height: parent.height
            color: Theme.divider
        }
        Loader {
            objectName: "shiftManagementW_detail"
            width: root.width - Math.round(root.width * 3 / 5) - 1
            height: parent.height
            active: root.controller.detailCtrl !== null
            sourceComponent: ShiftDetailPage {
                controller: root.controller.detailCtrl
            }
        }
    }
}
