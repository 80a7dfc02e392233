import QtQuick
import Qorv.Core
import Qorv.Area

// The table page ("/table"): the phone layout (areas as a strip over the tiles) or the tablet and
// desktop layout (areas as a side list), both over the route's controller.
AdaptivePage {
    id: root
    objectName: "tablePage"
    focus: true

    required property TableCtrl controller
    property var routeEntry: null

    phone: Component {
        TablePageM {
            controller: root.controller
        }
    }
    wide: Component {
        TablePageW {
            controller: root.controller
        }
    }
}
