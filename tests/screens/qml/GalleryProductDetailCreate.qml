import QtQuick
import Qorv.Product
import Tillora.Screens

// A new product's form: two remembered names under the name, the empty sections and prices, the
// more-information card and, on a phone, "Tạo thêm" beside "Lưu".
Loader {
    id: root
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: ProductDetailPage {
        controller: ProductDetailGallery.newForm(["Trà đào cam sả", "Cà phê muối"], "Trà vải") as ProductDetailCtrlImp
        Component.onDestruction: ProductDetailGallery.release()
    }
}
