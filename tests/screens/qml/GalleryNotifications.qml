import QtQuick
import Qorv.Notification

// The notification tab of the main frame, with the store's notifications.
NotificationPage {
    anchors.fill: parent
}
