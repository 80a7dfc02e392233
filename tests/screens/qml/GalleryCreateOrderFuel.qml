import QtQuick
import Qorv.Bill
import Tillora.Screens

// The create-order screen: the fuel station, nothing picked yet.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CreateOrderPage {
        controller: CreateOrderGallery.createOrder("fuel", false, false)
    }
}
