import QtQuick
import Qorv.Product
import Tillora.Screens

// The product form's quick add of a topping group on a tablet or desktop: the empty form in the
// sheet "Tạo nhóm bán kèm", without app bar, on white.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: Item {
        Component.onCompleted: ToppingGroupGallery.openQuickAdd()
        Component.onDestruction: ToppingGroupGallery.release()
    }
}
