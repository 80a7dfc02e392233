import QtQuick
import Qorv.Bill
import Tillora.Screens

// The create-order screen billed to a member with points, which open the exchange when tapped.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CreateOrderPage {
        controller: ExchangePointGallery.createOrderWithMember()
    }
}
