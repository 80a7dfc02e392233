import QtQuick
import Qorv.Product
import Tillora.Screens

// The topping sheet over a new product's form: what the product may be sold with, the first
// entry ticked, the search with "+", "Bỏ chọn tất cả" and "Xong".
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductDetailPage {
        controller: ProductDetailGallery.newForm([], "Trà vải") as ProductDetailCtrlImp
        Component.onCompleted: ProductDetailGallery.openToppingPicker()
        Component.onDestruction: ProductDetailGallery.release()
    }
}
