import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// One offered gift: its picture, its name, the amount before the promotion struck through with
// the tier's discount tag, the amount after it; at the right its quantity box once chosen, a
// plus until then. A tap on the row chooses it; its box's text is the controller's own field.
Item {
    id: root
    required property SelectProduct controller
    required property int index
    required property var record
    required property bool canPlus
    required property real maxQuantity
    required property real discountTag
    required property var quantityField

    objectName: "pickProductPromotion_row_" + root.index
    implicitHeight: Math.max(picture.height, details.implicitHeight) + 16

    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.controller.selectProd(root.index)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8

        QORVImageProduct {
            id: picture
            objectName: root.objectName + "_image"
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            url: root.record.imageUrl || ""
            isGas: root.controller.isGas
        }

        ColumnLayout {
            id: details
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.record.productName || ""
                color: Theme.textDefault
                font.family: Theme.fontFamily
                font.pixelSize: 14
                elide: Text.ElideRight
            }
            RowLayout {
                spacing: 4
                PromotionStrikeText {
                    objectName: root.objectName + "_amount"
                    amount: root.record.amount || 0
                }
                PromotionMoneyChip {
                    objectName: root.objectName + "_discount"
                    visible: root.discountTag > 0
                    value: root.discountTag
                }
            }
            RowLayout {
                spacing: 6
                PromotionIcon {}
                PromotionMoney {
                    objectName: root.objectName + "_net"
                    amount: root.record.totalPreTax || 0
                    color: Theme.error
                }
            }
        }

        Loader {
            active: root.record.isSelected === true
            visible: active
            sourceComponent: QORVInputQuantity {
                objectName: root.objectName + "_quantity"
                controller: root.quantityField
                lastDecimal: root.controller.quantityDecimals
                maxValue: root.maxQuantity
                isCanPlus: root.canPlus
            }
        }
        Rectangle {
            objectName: root.objectName + "_plus"
            visible: root.record.isSelected !== true
            implicitWidth: 28
            implicitHeight: 28
            radius: 14
            color: root.canPlus ? Theme.appPrimaryColor : Theme.divider
            Text {
                anchors.centerIn: parent
                text: "+"
                color: Theme.dialogColor
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.bold: true
            }
        }
    }

    QORVDivider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
