import QtQuick
import Qorv.Product
import Tillora.Screens

// A saved topping group's tab "Liên kết": the products that use it with their pictures and prices.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductToppingDetailPage {
        controller: ToppingGroupGallery.savedForm(1, 1) as ProductToppingDetailCtrl
        Component.onDestruction: ToppingGroupGallery.release()
    }
}
