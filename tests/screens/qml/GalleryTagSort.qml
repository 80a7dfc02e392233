import QtQuick
import Qorv.Core
import Tillora.Screens

// The ordering sheet over the café's four kinds, the last one moved up below the default kind.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: Rectangle {
        color: Theme.scaffoldBackgroundColor
        Component.onCompleted: TagPolicyGallery.openSortSheet()
    }
}
