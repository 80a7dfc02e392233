import QtQuick
import Qorv.RsInoutward
import Tillora.Screens

// A receipt on the phone's document form: the supplier, two lines, 10 % discount and 5,000 of
// other costs (5 / 50,000 / 5,000 / 50,000).
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CreateImportWarehousePage {
        controller: WarehouseFormGallery.form()
    }
}
