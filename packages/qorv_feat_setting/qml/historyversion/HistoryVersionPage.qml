import QtQuick
import Qorv.Core
import Qorv.Setting

// The version history: the page of "/historyVersion" on a phone, or the settings' detail pane on
// a tablet, which has no route: the holder finds or registers the controller there.
AdaptivePage {
    id: root
    objectName: "historyVersionPage"

    property VersionCtrl controller: holder.controller
    property var routeEntry: null

    VersionHolder {
        id: holder
    }

    phone: Component {
        HistoryVersionPageM {
            controller: root.controller
        }
    }
    wide: Component {
        HistoryVersionPageW {
            controller: root.controller
        }
    }
}
