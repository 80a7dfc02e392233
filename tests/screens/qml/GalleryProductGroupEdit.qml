import QtQuick
import Qorv.Product
import Tillora.Screens

// A saved group's form: "Chỉnh sửa danh mục" with the bin, its name and description, and "Lưu".
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductGroupDetailPage {
        controller: ProductGroupGallery.savedForm(4) as ProductGroupDetailCtrl
        Component.onDestruction: ProductGroupGallery.release()
    }
}
