import QtQuick
import Qorv.Area
import Tillora.Screens

// The table page: the fuel station's pumps and hoses.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: TablePage {
        controller: TableGallery.table("fuel")
    }
}
