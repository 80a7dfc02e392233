import QtQuick
import Qorv.Bill
import Tillora.Screens

// The create-order screen: the fuel station, products picked.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CreateOrderPage {
        controller: CreateOrderGallery.createOrder("fuel", true, false)
    }
}
