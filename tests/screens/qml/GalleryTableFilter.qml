import QtQuick
import Qorv.Area
import Tillora.Screens

// The area picker of the café's table page, opened from its menu, the garden highlighted.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: TablePage {
        controller: TableGallery.table("cafe")
        Component.onCompleted: TableGallery.openFilter()
    }
}
