import QtQuick
import Qorv.Core
import Qorv.Setting

// The store configuration ("/storeConfig", or embedded in the tablet settings screen's detail
// pane without a route): the phone or the tablet-and-desktop layout, both over one controller.
AdaptivePage {
    id: root
    objectName: "configPage"
    required property ConfigCtl controller
    property var routeEntry: null

    phone: Component {
        ConfigPageM {
            controller: root.controller
            routeEntry: root.routeEntry
        }
    }
    wide: Component {
        ConfigPageW {
            controller: root.controller
            routeEntry: root.routeEntry
        }
    }
}
