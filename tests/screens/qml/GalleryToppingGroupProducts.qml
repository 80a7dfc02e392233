import QtQuick
import Qorv.Product
import Tillora.Screens

// The sheet "Chọn sản phẩm bán kèm" over a saved group: the café's topping products, the group's
// ticked, "Bỏ chọn tất cả" and "Xong".
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductToppingDetailPage {
        controller: ToppingGroupGallery.savedForm(3, 0) as ProductToppingDetailCtrl
        Component.onCompleted: ToppingGroupGallery.openProductSheet()
        Component.onDestruction: ToppingGroupGallery.release()
    }
}
