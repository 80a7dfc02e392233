import QtQuick
import Qorv.Notification
import Tillora.Screens

// The notification tab of the main frame, with the store's notifications.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: NotificationPage {}
}
