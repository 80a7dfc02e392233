import QtQuick
import Qorv.Core
import Qorv.Setting

// The e-invoice account link ("/configAccount", or embedded in the tablet settings screen's detail
// pane without a route): the phone or the tablet-and-desktop layout, both over one controller.
AdaptivePage {
    id: root
    objectName: "configAccountPage"
    required property ConfigAccountCtl controller
    property var routeEntry: null

    phone: Component {
        ConfigAccountPageM {
            controller: root.controller
            routeEntry: root.routeEntry
        }
    }
    wide: Component {
        ConfigAccountPageW {
            controller: root.controller
            routeEntry: root.routeEntry
        }
    }
}
