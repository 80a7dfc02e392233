pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The kitchen detail of a bill line: its picture, then a box with its name and unit, its
// toppings, its price (when not 0) and the quantities waiting, processed (red) and served
// (green). `line`: the line's map; `isGas`: the fuel picture in place of the product's.
QORVBottomSheet {
    id: root
    objectName: "infomationProduct"
    property var line: ({})
    property bool isGas: false

    component QuantityRow: RowLayout {
        id: row
        required property string label
        required property real amount
        property color ink: Theme.textPrimary
        Layout.fillWidth: true
        Text {
            Layout.fillWidth: true
            text: Tr.t(row.label)
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        Text {
            text: OrderComponent.quantity(row.amount)
            color: row.ink
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 16
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 12

            QORVImageProduct {
                objectName: "infomationProduct_picture"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                Layout.preferredWidth: 120
                Layout.preferredHeight: 120
                url: root.isGas ? "" : (root.line.imageUrl !== undefined ? root.line.imageUrl : "")
                isGas: root.isGas
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: details.implicitHeight + 24
                radius: 8
                color: "white"
                border.width: 1
                border.color: Theme.border

                ColumnLayout {
                    id: details
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 8

                    Text {
                        objectName: "infomationProduct_name"
                        Layout.fillWidth: true
                        readonly property string unit: root.line.unit ? String(root.line.unit).trim() : ""
                        text: (root.line.productName !== undefined ? root.line.productName : "")
                              + (unit.length > 0 ? " (" + unit + ")" : "")
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.weight: Font.Bold
                        wrapMode: Text.Wrap
                    }
                    OrderToppingText {
                        Layout.fillWidth: true
                        toppings: root.line.toppings !== undefined ? root.line.toppings : []
                    }
                    RowLayout {
                        objectName: "infomationProduct_price"
                        Layout.fillWidth: true
                        visible: (root.line.discountAmount || 0) !== 0
                        Text {
                            Layout.fillWidth: true
                            text: Tr.t("order_priceAmount")
                            color: Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                        Text {
                            text: OrderComponent.money(root.line.discountAmount || 0)
                            color: Theme.textPrimary
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                        }
                    }
                    QuantityRow {
                        objectName: "infomationProduct_waiting"
                        label: "order_waitingProcessQuantity"
                        amount: root.line.processingQuantity || 0
                    }
                    OrderTextDivider {
                        Layout.fillWidth: true
                    }
                    QuantityRow {
                        objectName: "infomationProduct_processed"
                        label: "order_processedQuantity"
                        amount: root.line.processedQuantity || 0
                        ink: Theme.error
                    }
                    QuantityRow {
                        objectName: "infomationProduct_served"
                        label: "order_deliveredQuantity"
                        amount: root.line.deliveredQuantity || 0
                        ink: Theme.success
                    }
                }
            }
        }
    }
}
