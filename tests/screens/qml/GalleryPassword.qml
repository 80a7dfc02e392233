import QtQuick
import Qorv.Setting
import Tillora.Screens

// The password change from the settings: the phone page with its app bar, the desktop pane.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ChangePasswordPage {}
}
