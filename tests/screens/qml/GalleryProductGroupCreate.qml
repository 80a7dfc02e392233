import QtQuick
import Qorv.Product
import Tillora.Screens

// A new group's form: "Thêm nhóm sản phẩm", a name typed, the empty description and "Thêm".
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductGroupDetailPage {
        controller: ProductGroupGallery.newForm("Nước ép") as ProductGroupDetailCtrl
        Component.onDestruction: ProductGroupGallery.release()
    }
}
