import QtQuick
import Qorv.Shared
import Tillora.Screens

// A product's units with their stock and prices, the main unit marked, over the product list.
Item {
    anchors.fill: parent
    QORVBackgroundAppBar { width: parent.width; title: "Sản phẩm"; backButton: false }
    Component.onCompleted: {
        if (GallerySettingsSession.use())
            ProductUnitGallery.openUnitsSheet()
    }
}
