import QtQuick
import Qorv.Bill
import Tillora.Screens

// The hose picker: the four hoses of pump 9002, the first one chosen, opened from the pump line.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CreateOrderPage {
        id: page
        controller: CreateOrderGallery.createOrder("fuel", false, true)
        Component.onCompleted: {
            if (page.controller)
                page.controller.gas.openFaucetPicker()
        }
    }
}
