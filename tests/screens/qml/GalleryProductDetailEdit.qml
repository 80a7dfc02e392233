import QtQuick
import Qorv.Product
import Tillora.Screens

// A saved product's form: "Chi tiết sản phẩm" with the delete button, its groups and topping as
// chips, its processing area, its prices and its tax rate chosen.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductDetailPage {
        controller: ProductDetailGallery.savedForm() as ProductDetailCtrlImp
        Component.onDestruction: ProductDetailGallery.release()
    }
}
