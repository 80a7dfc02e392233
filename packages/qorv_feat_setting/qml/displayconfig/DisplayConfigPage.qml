import QtQuick
import Qorv.Core
import Qorv.Setting

// The display configuration: "/displayConfig" opens the list on a phone; on a tablet (also as
// the settings' detail pane, without a route) the list and the detail stand side by side. The
// holder finds the route's controllers or registers them.
AdaptivePage {
    id: root
    objectName: "displayConfigPage"

    property DisplayConfigCtrl controller: holder.listController
    property var routeEntry: null

    DisplayConfigHolder {
        id: holder
    }

    phone: Component {
        DisplayConfigPageM {
            controller: root.controller
        }
    }
    wide: Component {
        DisplayConfigPageW {
            controller: root.controller
            detailController: holder.detailController
        }
    }
}
