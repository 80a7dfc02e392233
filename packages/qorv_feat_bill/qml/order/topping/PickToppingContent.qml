pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The topping picker's body: the product's picture (a third of the height) with the close icon,
// its name, price and stock, the topping groups, then the product's quantity and the confirm
// button with the running amount. The wide layout sets the quantity and the buttons side by
// side and has no back button.
Rectangle {
    id: root
    objectName: "pickToppingContent"
    required property PickToppingCtrl controller
    property bool wide: false
    readonly property var product: root.controller.product

    color: Theme.dialogColor

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 8

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: root.height / 3
            QORVImageProduct {
                objectName: "pickTopping_image"
                anchors.fill: parent
                url: root.product.imageUrl ? root.product.imageUrl : ""
                isGas: root.controller.isGas
                fillMode: root.wide ? Image.PreserveAspectFit : Image.PreserveAspectCrop
            }
            Rectangle {
                objectName: "pickTopping_close"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 6
                width: 32
                height: 32
                radius: 16
                color: Theme.dialogColor
                QORVIcon {
                    anchors.centerIn: parent
                    glyph: "close"
                    color: Theme.textDefault
                    size: 20
                }
                MouseArea {
                    objectName: "pickTopping_close_tap"
                    anchors.fill: parent
                    onClicked: root.controller.close()
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "pickTopping_name"
                    Layout.fillWidth: true
                    text: root.product.productName ? root.product.productName : ""
                    color: Theme.textDefault
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.bold: true
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "pickTopping_price"
                    text: Currency.foreign(root.product.salePrice) + Tr.t("order_vnd")
                    color: Theme.error
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.bold: true
                }
            }
            InventoryLabel {
                objectName: "pickTopping_stock"
                Layout.alignment: Qt.AlignRight
                tracking: root.product.inventoryTracking === true
                count: root.product.inventoryCount ? root.product.inventoryCount : 0
            }
        }

        ListView {
            id: groups
            objectName: "pickTopping_groups"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.controller.toppingRows
            delegate: ToppingRow {
                width: groups.width
                controller: root.controller
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: root.wide ? 2 : 1
            columnSpacing: 12
            rowSpacing: 8
            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: Tr.t("order_quantityProd")
                    color: Theme.textDefault
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.bold: true
                }
                QORVInputQuantity {
                    objectName: "pickTopping_quantity"
                    controller: root.controller.quantityController
                    lastDecimal: root.controller.quantityDecimals
                    onChange: root.controller.quantityChanged()
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                QORVButtonBorder {
                    objectName: "pickTopping_back"
                    visible: !root.wide
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    text: "order_back"
                    icon: QORVAssets.icon("arrow_back")
                    borderColor: Theme.neutral
                    radius: 4
                    onTap: root.controller.back()
                }
                QORVElevatedButton {
                    objectName: "pickTopping_confirm"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    text: " " + Currency.foreign(root.controller.totalAmountCart) + Tr.t("order_vnd")
                    icon: QORVAssets.url("packages/qorv_assets/icons/icon_svg/fluent_cart-16-filled.svg")
                    color: Theme.appPrimaryColor
                    radius: 4
                    onPressed: root.controller.confirm()
                }
            }
        }
    }
}
