import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.RsInoutward

// The line sheet. A tracked product: its picture, name, unit and stock beside the quantity box,
// then the price and the amount it makes, and "Cập nhật". A product whose stock is not tracked:
// its picture and name and, on its primary unit only, "Bật tồn kho" with the cost price, the
// opening stock and "Xác nhận".
QORVBottomSheet {
    id: root
    objectName: "editProductSheet"

    readonly property EditProductController ctrl: root.controller as EditProductController

    isMiniSize: true
    miniSizeHeight: 320

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            QORVImageProduct {
                Layout.preferredWidth: 60
                Layout.preferredHeight: 60
                url: root.ctrl ? root.ctrl.imageUrl : ""
                isGas: root.ctrl ? root.ctrl.isGasBusiness : false
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "editProduct_name"
                    Layout.fillWidth: true
                    text: root.ctrl ? root.ctrl.productName : ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    color: Theme.textPrimary
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                }
                Text {
                    visible: root.ctrl !== null && root.ctrl.tracksInventory
                    text: root.ctrl ? root.ctrl.unitName : ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    color: Theme.textSecondary
                }
                Text {
                    objectName: "editProduct_stock"
                    visible: root.ctrl !== null && root.ctrl.tracksInventory
                    text: root.ctrl ? root.ctrl.stockText : ""
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.appPrimaryColor
                }
            }
            QORVInputQuantity {
                id: quantityBox
                objectName: "editProduct_quantity"
                visible: root.ctrl !== null && root.ctrl.tracksInventory
                controller: QORVInputTextModel {
                    id: quantityText
                    text: root.ctrl ? root.ctrl.quantityText : ""
                }
                maxValue: root.ctrl ? root.ctrl.maxValue : QuantityRules.noMax
                lastDecimal: root.ctrl ? root.ctrl.quantityDecimals : -1
                isBlockTap: root.ctrl ? root.ctrl.isBlockUp : false
                onChange: root.ctrl.updateQuantity(quantityText.text)
            }
        }

        QORVDivider {
            Layout.fillWidth: true
        }

        // The edit form's price and amount.
        RowLayout {
            visible: root.ctrl !== null && root.ctrl.tracksInventory
            Layout.fillWidth: true
            spacing: 12
            WarehouseNumberField {
                objectName: "editProduct_price"
                Layout.fillWidth: true
                label: root.ctrl ? root.ctrl.priceLabel : ""
                isRequired: true
                text: root.ctrl ? root.ctrl.priceText : ""
                onEdited: (value) => root.ctrl.updatePrice(value)
            }
            WarehouseNumberField {
                objectName: "editProduct_amount"
                Layout.fillWidth: true
                label: "rsInoutward_labelAmountProd"
                readOnly: true
                text: root.ctrl ? root.ctrl.amountText : ""
            }
        }

        // The tracking form, on the primary unit only.
        QORVItemSwitch {
            objectName: "editProduct_showInventory"
            visible: root.ctrl !== null && !root.ctrl.tracksInventory && root.ctrl.isPrimary
            Layout.fillWidth: true
            title: "rsInoutward_showInventory"
            value: root.ctrl ? root.ctrl.isShowInventory : false
            onToggled: (on) => root.ctrl.isShowInventory = on
        }
        RowLayout {
            visible: root.ctrl !== null && !root.ctrl.tracksInventory && root.ctrl.isShowInventory
            Layout.fillWidth: true
            spacing: 12
            WarehouseNumberField {
                objectName: "editProduct_costPrice"
                Layout.fillWidth: true
                centerText: false
                label: "rsInoutward_inPrice"
                isRequired: true
                text: root.ctrl ? root.ctrl.priceText : ""
                onEdited: (value) => root.ctrl.updatePrice(value)
            }
            WarehouseNumberField {
                objectName: "editProduct_openingStock"
                Layout.fillWidth: true
                centerText: false
                label: "rsInoutward_quantity"
                isRequired: true
                text: root.ctrl ? root.ctrl.inventoryText : ""
                onEdited: (value) => root.ctrl.setInventoryText(value)
            }
        }

        Item {
            Layout.fillHeight: true
        }

        QORVElevatedButton {
            objectName: "editProduct_update"
            visible: root.ctrl !== null && root.ctrl.tracksInventory
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            text: "rsInoutward_update"
            onPressed: root.ctrl.selectProduct(root.sheetId)
        }
        QORVElevatedButton {
            objectName: "editProduct_accept"
            visible: root.ctrl !== null && !root.ctrl.tracksInventory && root.ctrl.isShowInventory
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            text: "rsInoutward_accept"
            isLoading: root.ctrl ? root.ctrl.isBusy : false
            onPressed: root.ctrl.updateInventory(root.sheetId)
        }
    }
}
