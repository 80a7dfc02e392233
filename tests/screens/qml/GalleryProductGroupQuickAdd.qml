import QtQuick
import Tillora.Screens

// The product form's quick add of a group: the group form in its sheet, titled "Thêm nhóm sản
// phẩm", a name typed.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: Item {
        Component.onCompleted: ProductGroupGallery.openSheet("Bánh mì")
        Component.onDestruction: ProductGroupGallery.release()
    }
}
