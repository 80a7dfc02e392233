import QtQuick
import Qorv.Shared
import Tillora.Screens

// The main unit's choice sheet after a search: the units whose name holds the text.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Thêm sản phẩm" }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            ProductUnitGallery.openUnitChoice("c")
    }
}
