pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// A product's units with their stock and prices, in the sheet titled "Đơn vị": one row per unit
// in the product's order (the name; under it the stock and, at the line's end, the sale price;
// the main unit marked "Đơn vị tính chính"), dividers between them, and "Đóng" below. `units`
// holds the product's conversion units as records (their maps); the sheet only shows them.
QORVBottomSheet {
    id: root
    objectName: "selectUnitSheet"

    property var units: []

    isMiniSize: true
    isFitContent: true

    ColumnLayout {
        width: parent.width
        height: Math.min(implicitHeight, root.geometry.maxHeight - root.box.chrome)
        spacing: 0

        Flickable {
            objectName: "selectUnitSheet_list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: contentHeight
            contentHeight: rows.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: rows
                width: parent.width
                Repeater {
                    model: root.units
                    delegate: Column {
                        id: row
                        required property var modelData
                        required property int index
                        width: rows.width
                        ColumnLayout {
                            objectName: "selectUnitSheet_row_" + row.index
                            x: 12
                            width: parent.width - 24
                            spacing: 4
                            Item {
                                Layout.preferredHeight: 6
                            }
                            Text {
                                objectName: "selectUnitSheet_row_" + row.index + "_name"
                                Layout.fillWidth: true
                                text: row.modelData.unitName ?? ""
                                elide: Text.ElideRight
                                color: Theme.textPrimary
                                font.family: Theme.fontFamily
                                font.pixelSize: 15
                                font.weight: Font.DemiBold
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 12
                                Text {
                                    objectName: "selectUnitSheet_row_" + row.index + "_stock"
                                    text: Tr.t("product_inventoryTitle") + Currency.foreign(row.modelData.onHand ?? 0)
                                    color: Theme.textSecondary
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 13
                                }
                                Text {
                                    objectName: "selectUnitSheet_row_" + row.index + "_price"
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignRight
                                    text: Currency.foreign(row.modelData.salePrice ?? 0)
                                    elide: Text.ElideRight
                                    color: Theme.textPrimary
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 14
                                    font.weight: Font.Medium
                                }
                            }
                            Text {
                                objectName: "selectUnitSheet_row_" + row.index + "_main"
                                visible: row.modelData.isPrimary === true
                                Layout.fillWidth: true
                                text: Tr.t("product_mainUnit")
                                color: Theme.accent
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                                font.weight: Font.Medium
                            }
                            Item {
                                Layout.preferredHeight: 6
                            }
                        }
                        QORVDivider {
                            width: parent.width
                        }
                    }
                }
            }
        }
        QORVElevatedButton {
            objectName: "selectUnitSheet_close"
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.preferredHeight: 44
            text: "label_close"
            color: Theme.appPrimaryColor
            onPressed: root.close(undefined)
        }
    }
}
