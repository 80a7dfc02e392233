import QtQuick
import Qorv.Core
import Qorv.Product
import Tillora.Screens

// The café's product groups: the search with "+", one card per group with its count; on a tablet
// or desktop beside the empty form of a new group.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: Row {
        readonly property ProductGroupCtrl list: ProductGroupGallery.list() as ProductGroupCtrl
        readonly property ProductGroupDetailCtrl form: ProductGroupGallery.pane() as ProductGroupDetailCtrl
        ProductGroupPage {
            width: AppConfig.isTabletDevice ? root.width * 0.4 : root.width
            height: root.height
            controller: parent.list
        }
        Loader {
            active: parent.form !== null
            width: root.width * 0.6
            height: root.height
            sourceComponent: ProductGroupDetailPage {
                controller: root.item.form
            }
        }
        Component.onDestruction: ProductGroupGallery.release()
    }
}
