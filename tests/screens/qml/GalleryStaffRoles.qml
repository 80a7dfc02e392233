import QtQuick
import Qorv.Core
import Tillora.Screens

// The role picker over the owner's detail: both stores unfolded with his roles ticked.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: Rectangle {
        color: Theme.scaffoldBackgroundColor
        Component.onCompleted: StaffGallery.openPicker(1)
    }
}
