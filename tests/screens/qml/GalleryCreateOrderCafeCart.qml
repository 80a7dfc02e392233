import QtQuick
import Qorv.Bill
import Tillora.Screens

// The create-order screen: the café, three products in the order panel with the payment details open.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CreateOrderPage {
        controller: CreateOrderGallery.createOrder("cafe", true, true)
    }
}
