import QtQuick
import Qorv.Bill
import Tillora.Screens

// The create-order screen of the café with two promotions applied: the promotion row of the
// order panel with their names and the money they take off.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CreateOrderPage {
        controller: VoucherGallery.createOrderWithVouchers()
    }
}
