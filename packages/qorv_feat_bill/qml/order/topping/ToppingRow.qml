import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// One row of the picker's groups: a group's header (its name and whether it is required), or a
// topping with its price and stock, and its quantity box once picked (a plus until then). A tap
// on a topping picks it; its box's changes go to the controller.
Item {
    id: root
    required property PickToppingCtrl controller
    required property bool isHeader
    required property int groupIndex
    required property int toppingIndex
    required property string name
    required property bool isRequired
    required property real salePrice
    required property bool inventoryTracking
    required property real inventoryCount
    required property bool isSelected
    required property var quantityField

    objectName: root.isHeader ? "pickTopping_group_" + root.groupIndex
                              : "pickTopping_topping_" + root.groupIndex + "_" + root.toppingIndex
    implicitHeight: root.isHeader ? header.implicitHeight : topping.implicitHeight + 13

    Column {
        id: header
        visible: root.isHeader
        width: parent.width
        spacing: 4
        QORVDivider { width: parent.width }
        Row {
            visible: root.name.length > 0
            spacing: 6
            bottomPadding: 4
            Text {
                objectName: root.objectName + "_name"
                text: root.name
                color: Theme.textDefault
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.bold: true
            }
            Text {
                objectName: root.objectName + "_required"
                text: Tr.t(root.isRequired ? "order_obligatory" : "order_optional")
                color: root.isRequired ? Theme.error : Theme.textHint
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
    }

    MouseArea {
        objectName: root.objectName + "_tap"
        visible: !root.isHeader
        anchors.fill: parent
        onClicked: root.controller.tapTopping(root.groupIndex, root.toppingIndex)
    }

    // Toppings are separated by a divider.
    QORVDivider {
        visible: !root.isHeader
        anchors.bottom: parent.bottom
        width: parent.width
    }

    ColumnLayout {
        id: topping
        visible: !root.isHeader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 6
        spacing: 2
        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: root.objectName + "_name"
                Layout.fillWidth: true
                text: root.name
                color: Theme.textDefault
                font.family: Theme.fontFamily
                font.pixelSize: 14
                elide: Text.ElideRight
            }
            Loader {
                active: root.isSelected && root.quantityField !== null
                visible: active
                sourceComponent: QORVInputQuantity {
                    objectName: root.objectName + "_quantity"
                    controller: root.quantityField
                    lastDecimal: root.controller.quantityDecimals
                    onChange: root.controller.toppingQuantityChanged(root.groupIndex, root.toppingIndex)
                }
            }
            Rectangle {
                objectName: root.objectName + "_plus"
                visible: !root.isSelected
                implicitWidth: 28
                implicitHeight: 28
                radius: 14
                color: Theme.appPrimaryColor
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
        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: root.objectName + "_price"
                Layout.fillWidth: true
                text: Currency.foreign(root.salePrice) + Tr.t("product_vnd")
                color: Theme.textHint
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
            InventoryLabel {
                objectName: root.objectName + "_stock"
                tracking: root.inventoryTracking
                count: root.inventoryCount
            }
        }
    }
}
