import QtQuick
import Qorv.Area
import Tillora.Screens

// The table page: the café, its guests seated at three tables.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: TablePage {
        controller: TableGallery.table("cafe")
    }
}
