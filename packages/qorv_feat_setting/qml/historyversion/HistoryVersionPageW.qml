import QtQuick
import Qorv.Core
import Qorv.Setting

// The tablet and desktop page: the list alone (the settings pane has its own title).
Rectangle {
    id: root
    objectName: "historyVersionPageW"
    required property VersionCtrl controller
    color: "white"

    HistoryVersionList {
        anchors.fill: parent
        controller: root.controller
    }
}
