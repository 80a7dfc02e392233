import QtQuick
import Qorv.RsInoutward
import Tillora.Screens

// The line sheet of the picker's first product (its quantity, purchase price and amount).
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: SelectProductImportWarehousePage {
        id: page
        controller: WarehouseFormGallery.picker()
        Component.onCompleted: WarehouseFormGallery.openLine(page.controller, 0)
    }
}
