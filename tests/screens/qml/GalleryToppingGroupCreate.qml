import QtQuick
import Qorv.Product
import Tillora.Screens

// A new topping group: "Tạo nhóm bán kèm", the name typed, two topping products as chips, "Thêm".
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductToppingDetailPage {
        controller: ToppingGroupGallery.newForm("Trân châu các loại") as ProductToppingDetailCtrl
        Component.onDestruction: ToppingGroupGallery.release()
    }
}
