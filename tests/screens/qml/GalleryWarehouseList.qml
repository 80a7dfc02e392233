import QtQuick
import Qorv.RsInoutward
import Tillora.Screens

// The warehouse's document list: this month's receipts by day with today's documents shown; on
// a wide screen the newest of them in the detail pane.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: WarehousePage {
        controller: WarehouseGallery.list()
    }
}
