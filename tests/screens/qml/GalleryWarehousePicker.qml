import QtQuick
import Qorv.RsInoutward
import Tillora.Screens

// The product picker of a receipt with one product chosen: on a phone with its continue bar, on a
// wide screen with the document form beside the grid.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: SelectProductImportWarehousePage {
        controller: WarehouseFormGallery.picker()
    }
}
