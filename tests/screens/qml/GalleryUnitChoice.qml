import QtQuick
import Qorv.Shared
import Tillora.Screens

// The main unit's choice sheet over the product form: the café's catalogue with Ly chosen.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Thêm sản phẩm" }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            ProductUnitGallery.openUnitChoice("")
    }
}
