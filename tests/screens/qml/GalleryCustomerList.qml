import QtQuick
import Qorv.Customer
import Tillora.Screens

// The customer list of "/customer": on a phone the list with its tabs, on a wide window the tabs,
// the list and the detail column with the first customer.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CustomerPage {
        controller: CustomerListGallery.list() as CustomerCtrl
        routeEntry: ({})
        Component.onDestruction: CustomerListGallery.release()
    }
}
