import QtQuick
import Qorv.Bill
import Tillora.Screens

// The barcode selling sheet over the café's create-order screen, nothing scanned yet: the
// scanner's field, the note that this machine has no camera, and the empty list.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CreateOrderPage {
        id: page
        controller: CreateOrderGallery.createOrder("cafe", false, false)
        Component.onCompleted: page.controller.createOrderWithBarcode()
    }
}
