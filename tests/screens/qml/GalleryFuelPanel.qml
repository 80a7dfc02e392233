import QtQuick
import Qorv.Bill
import Tillora.Screens

// The fuel panel: the fuel station's pump 9002, its first hose sold by litre (5 litres marked),
// with the fuel payment under it.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CreateOrderPage {
        id: page
        controller: CreateOrderGallery.createOrder("fuel", false, true)
        Component.onCompleted: {
            if (page.controller)
                page.controller.gas.switchSellType(1)
        }
    }
}
