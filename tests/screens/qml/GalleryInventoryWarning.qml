import QtQuick
import Qorv.Product
import Tillora.Screens

// The stock warning over a new product's form: what tracking does, that it cannot be undone, the
// ticked do-not-show-again box, "Quay lại" and "Vẫn sử dụng".
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductDetailPage {
        controller: ProductDetailGallery.newForm([], "Trà vải") as ProductDetailCtrlImp
        Component.onCompleted: ProductDetailGallery.openInventoryWarning()
        Component.onDestruction: ProductDetailGallery.release()
    }
}
