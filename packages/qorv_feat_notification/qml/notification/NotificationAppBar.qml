import QtQuick
import Qorv.Shared
import Qorv.Notification

// "Thông báo", no back button, and the double tick that marks every notification read.
QORVBackgroundAppBar {
    id: root
    objectName: "notificationAppBar"
    required property NotificationListCtrl controller
    property real actionInset: 0
    title: "label_notification"
    backButton: false

    Item {
        width: 36 + root.actionInset
        height: 36
        QORVIconButton {
            objectName: "notification_readAll"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            source: Qt.resolvedUrl("icons/done_all.svg")
            color: "white"
            size: 24
            onTap: root.controller.readAll()
        }
    }
}
