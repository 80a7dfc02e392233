import QtQuick
import Qorv.Product
import Tillora.Screens

// The phone list's group sheet, "Nhóm sản phẩm": the search, the café's groups as chips with the
// second one chosen, and "Bỏ qua" / "Áp dụng", over the list.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductPage {
        controller: ProductListGallery.phoneList() as ProductCtrl
        Component.onCompleted: ProductListGallery.openGroupSheet()
        Component.onDestruction: ProductListGallery.release()
    }
}
