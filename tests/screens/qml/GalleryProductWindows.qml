import QtQuick
import Qorv.Product
import Tillora.Screens

// The desktop product list pane: the search, the group drop-down on "Tất cả" and the add button,
// the café's products at most 165 wide, and the "Xem thêm" pill.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductWindowsPage {
        controller: ProductListGallery.pane() as ProductWindowCtrl
        Component.onDestruction: ProductListGallery.release()
    }
}
