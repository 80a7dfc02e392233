import QtQuick
import Qorv.Bill
import Tillora.Screens

// The create-order screen of a café that reduces tax on the whole bill: three products picked,
// 5 % taken off through the tax-reduction page, the footer line naming the rate.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CreateOrderPage {
        controller: DiscountVatGallery.reduced(CreateOrderGallery.createOrder("cafe", true, true))
    }
}
