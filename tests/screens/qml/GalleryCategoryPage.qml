import QtQuick
import Qorv.Bill
import Tillora.Screens

// The product-group page over the café's create-order screen, opened on the third group's tab
// (its chip marked).
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CreateOrderPage {
        id: page
        controller: CreateOrderGallery.createOrder("cafe", false, false)
        Component.onCompleted: {
            page.controller.selectFilter(2)
            page.controller.openCategoryPage()
        }
    }
}
