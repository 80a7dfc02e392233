import QtQuick
import Qorv.RsInoutward
import Tillora.Screens

// A receipt's detail: its information, its two product lines and its payment summary, with the
// edit and delete buttons.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: WarehouseDetailPage {
        controller: WarehouseGallery.detail()
    }
}
