import QtQuick
import Qorv.Bill
import Tillora.Screens

// The bills list with two bills waiting offline, the banner open and its offline-bills sheet.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: OrderPage {
        id: page
        controller: BillsListGallery.bills(true, false)
        Component.onCompleted: page.controller.openOfflineBills()
    }
}
