import QtQuick
import Qorv.Customer
import Tillora.Screens

// A new customer's form: "Thêm khách hàng", two tabs, a name and a phone number typed, no
// balances, "Thêm".
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: CustomerDetailPage {
        controller: CustomerDetailGallery.newCustomer() as CustomerDetailCtrl
        Component.onDestruction: CustomerDetailGallery.release()
    }
}
