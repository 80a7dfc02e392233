import QtQuick
import Qorv.Notification
import Qorv.Core

// The tablet and desktop layout: the content inset by a third of the window on both sides over
// a light grey background; the app bar's action inset the same.
Rectangle {
    id: root
    objectName: "notificationPageW"
    required property NotificationListCtrl controller
    color: Theme.scaffoldBackgroundColor

    readonly property real inset: (Window.window ? Window.window.width : width) / 3

    NotificationAppBar {
        id: appBar
        width: parent.width
        controller: root.controller
        actionInset: root.inset
    }
    Rectangle {
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.inset
        anchors.rightMargin: root.inset
        color: "white"
        NotificationList {
            focus: true
            anchors.fill: parent
            controller: root.controller
        }
    }
}
