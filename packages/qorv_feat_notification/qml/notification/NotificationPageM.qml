import QtQuick
import Qorv.Notification

// The phone layout: the app bar with the mark-all-read action, the tabs and the list.
Rectangle {
    id: root
    objectName: "notificationPageM"
    required property NotificationListCtrl controller
    color: "white"

    NotificationAppBar {
        id: appBar
        width: parent.width
        controller: root.controller
    }
    NotificationList {
        focus: true
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: root.controller
    }
}
