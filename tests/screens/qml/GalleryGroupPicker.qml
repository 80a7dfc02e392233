import QtQuick
import Qorv.Product
import Tillora.Screens

// The group sheet over a new product's form: the café's groups with the first two ticked, the
// search with "+", "Bỏ chọn tất cả" and "Xong".
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductDetailPage {
        controller: ProductDetailGallery.newForm([], "Trà vải") as ProductDetailCtrlImp
        Component.onCompleted: ProductDetailGallery.openGroupPicker(2)
        Component.onDestruction: ProductDetailGallery.release()
    }
}
