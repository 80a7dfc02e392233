import QtQuick
import Qorv.Product
import Tillora.Screens

// The product management page with the topping groups section: a phone's toppings tab, a desktop's
// topping-group list beside an empty form.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductManagementPage {
        controller: ProductManageGallery.open(2, false)
        Component.onDestruction: ProductManageGallery.release()
    }
}
