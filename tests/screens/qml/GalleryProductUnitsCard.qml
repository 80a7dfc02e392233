import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product
import Tillora.Screens

// The product form's units card, last in the form: a product sold by the Kg with two conversion
// units (the add button strong).
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use()
    sourceComponent: Rectangle {
        color: Theme.scaffoldBackgroundColor
        ColumnLayout {
            width: Math.min(parent.width, 640)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            QORVBackgroundAppBar { Layout.fillWidth: true; title: "Thêm sản phẩm" }
            ProductUnitsCard {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                ctrl: ProductUnitGallery.unitsSection(true)
            }
        }
    }
}
