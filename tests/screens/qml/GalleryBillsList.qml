import QtQuick
import Qorv.Bill
import Tillora.Screens

// The bills list: the café's bills, none waiting offline: no banner.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: OrderPage {
        controller: BillsListGallery.bills(false, false)
    }
}
