import QtQuick
import Qorv.Bill
import Tillora.Screens

// The customer picker over the café's create-order screen: the store's customers without the
// walk-in one.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CreateOrderPage {
        id: page
        controller: CreateOrderGallery.createOrder("cafe", false, false)
        Component.onCompleted: page.controller.getCustomerItem()
    }
}
