import QtQuick
import Qorv.Product
import Tillora.Screens

// A saved topping group: "Sửa nhóm bán kèm" with the bin, the tabs, its products as chips and the
// required switch on, "Cập nhật".
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductToppingDetailPage {
        controller: ToppingGroupGallery.savedForm(1, 0) as ProductToppingDetailCtrl
        Component.onDestruction: ToppingGroupGallery.release()
    }
}
