import QtQuick
import Qorv.RsInoutward
import Tillora.Screens

// The discount page over the document list, as the document form opens it: 10 % in percent mode.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: WarehousePage {
        controller: WarehouseGallery.list()
        Component.onCompleted: WarehouseGallery.openDiscount()
    }
}
