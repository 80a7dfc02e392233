import QtQuick
import Qorv.Core
import Qorv.Setting

// The version history: the page of "/historyVersion" on a phone, or the settings' detail pane on
// a tablet, which has no route: the holder finds or registers the controller there.
Item {
    id: root
    objectName: "historyVersionPage"

    property VersionCtrl controller: holder.controller
    property var routeEntry: null

    VersionHolder {
        id: holder
    }

    Loader {
        objectName: "historyVersionPage_layout"
        anchors.fill: parent
        sourceComponent: AppConfig.isTabletDevice ? wide : phone
    }
    Component {
        id: phone
        HistoryVersionPageM {
            controller: root.controller
        }
    }
    Component {
        id: wide
        HistoryVersionPageW {
            controller: root.controller
        }
    }
}
