import QtQuick
import Qorv.Core
import Qorv.Customer

// "/customer": the phone list as a page of its own, or on a tablet or desktop the tabs, the list
// and the detail side by side; both bound to the one list controller.
AdaptivePage {
    id: root
    objectName: "customerPage"
    required property CustomerCtrl controller
    property var routeEntry: null

    width: parent ? parent.width : 390
    height: parent ? parent.height : 844

    phone: Component {
        CustomersMobilePage {
            controller: root.controller
            routeEntry: root.routeEntry
        }
    }
    wide: Component {
        CustomerWindowsPage {
            controller: root.controller
            routeEntry: root.routeEntry
        }
    }
}
