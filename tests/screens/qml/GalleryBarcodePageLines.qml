import QtQuick
import Qorv.Bill
import Tillora.Screens

// The barcode selling sheet opened over a cart of three products: their lines with quantities
// and amounts, and the continue bar with the count and the total.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CreateOrderPage {
        id: page
        controller: CreateOrderGallery.createOrder("cafe", true, false)
        Component.onCompleted: page.controller.createOrderWithBarcode()
    }
}
