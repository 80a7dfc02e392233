import QtQuick
import Qorv.Product
import Tillora.Screens

// The product management page with the products section: a phone's tabs on its products list, a
// desktop's sections, its product list and the first product in the form beside it.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductManagementPage {
        controller: ProductManageGallery.open(0, true)
        Component.onDestruction: ProductManageGallery.release()
    }
}
