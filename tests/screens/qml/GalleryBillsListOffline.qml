import QtQuick
import Qorv.Bill
import Tillora.Screens

// The bills list: two bills waiting offline: the banner shows them.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: OrderPage {
        controller: BillsListGallery.bills(true, false)
    }
}
