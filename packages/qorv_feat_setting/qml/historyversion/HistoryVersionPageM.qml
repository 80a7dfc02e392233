import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// The phone page: the app bar "Lịch sử của phiên bản" over the list.
Rectangle {
    id: root
    objectName: "historyVersionPageM"
    required property VersionCtrl controller
    color: "white"

    QORVBackgroundAppBar {
        id: appBar
        width: parent.width
        title: "profile_history"
    }
    HistoryVersionList {
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: root.controller
    }
}
