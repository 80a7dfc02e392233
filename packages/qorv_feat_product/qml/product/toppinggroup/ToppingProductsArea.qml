pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// The products area of the topping-group form: "Danh sách sản phẩm bán kèm" with " (n)", then
// one line of chips (scrolling sideways) or the grey hint "Chọn sản phẩm bán kèm", and a chevron.
Item {
    id: root
    objectName: "toppingProductsArea"
    required property ProductToppingDetailCtrl controller

    implicitHeight: column.implicitHeight + 16

    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: {
            Qt.inputMethod.hide()
            if (TapGuard.accept(root))
                root.controller.onTapProduct()
        }
    }
    ColumnLayout {
        id: column
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 8
        Text {
            objectName: root.objectName + "_title"
            Layout.fillWidth: true
            text: root.controller.productsTitle
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Bold
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ListView {
                id: chips
                objectName: root.objectName + "_chips"
                visible: chips.count > 0
                Layout.fillWidth: true
                Layout.preferredHeight: 28
                orientation: ListView.Horizontal
                // Chips that fit leave a tap on the strip to the area (the sheet).
                interactive: chips.contentWidth > chips.width
                spacing: 8
                clip: true
                model: root.controller.toppingProducts
                delegate: ProductChip {
                    id: chip
                    required property var record
                    required property int index
                    objectName: "toppingProductChip_" + chip.index
                    text: chip.record.name ?? ""
                    onTapped: root.controller.removeToppingProduct(chip.index)
                    onRemoved: root.controller.removeToppingProduct(chip.index)
                }
            }
            Text {
                objectName: root.objectName + "_hint"
                visible: chips.count === 0
                Layout.fillWidth: true
                text: Tr.t("productTopping_selectToppingGroup")
                color: Theme.textHint
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
            QORVIcon {
                glyph: "chevron_right"
                color: Theme.textSecondary
            }
        }
    }
}
