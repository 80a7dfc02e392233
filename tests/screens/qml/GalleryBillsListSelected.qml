import QtQuick
import Qorv.Bill
import Tillora.Screens

// The bills list: the first bill opened: the detail pane of a wide window.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: OrderPage {
        controller: BillsListGallery.bills(false, true)
    }
}
