import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Setting

// "/displayConfigDetail" on a phone: the chosen function under an app bar of its name.
Rectangle {
    id: root
    objectName: "displayConfigDetailPage"
    required property DisplayConfigDetailCtrl controller
    property var routeEntry: null
    color: Theme.scaffoldBackgroundColor

    QORVBackgroundAppBar {
        id: appBar
        width: parent.width
        title: root.controller.parentTitle
    }
    DisplayConfigDetailView {
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: root.controller
    }
}
