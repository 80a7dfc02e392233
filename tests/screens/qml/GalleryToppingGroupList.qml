import QtQuick
import Qorv.Product
import Tillora.Screens

// The café's topping groups: the search with "+", the cards with their topping and link counts.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductToppingPage {
        controller: ToppingGroupGallery.list() as ProductToppingCtrl
        Component.onDestruction: ToppingGroupGallery.release()
    }
}
