import QtQuick
import Qorv.Product
import Tillora.Screens

// The product management page with the product groups section: a phone's groups tab, a desktop's
// group list beside an empty group form.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductManagementPage {
        controller: ProductManageGallery.open(1, false)
        Component.onDestruction: ProductManageGallery.release()
    }
}
