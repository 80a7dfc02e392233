import QtQuick
import Qorv.Product
import Tillora.Screens

// The phone product list as the page of "/product": the search with the barcode and add
// buttons, the group chips with the tune icon, and the café's products two a row.
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductPage {
        controller: ProductListGallery.phoneList() as ProductCtrl
        routeEntry: ({})
        Component.onDestruction: ProductListGallery.release()
    }
}
