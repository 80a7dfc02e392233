pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Product

// More information: stock tracking (locked once a loaded product tracks its stock) with its count
// while tracking, the tax switch with its rates and note, the deduction switch with its rates
// (only for a store whose tax reduction type is 1), the topping switch and the description.
Rectangle {
    id: root
    objectName: "productMoreInfo"
    required property ProductDetailCtrlImp controller
    readonly property bool wide: root.controller.isTabletLayout
    // The page's keypad (a phone's): the stock count is typed on it.
    property KeypadHost keypadHost: null
    // The description's "done" saves without leaving.
    signal submitted()

    function validate(): bool {
        return !root.controller.isInventoryTracking || countField.validate()
    }

    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: "white"

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8

        QORVItemSwitch {
            objectName: "productDetail_tracking"
            Layout.fillWidth: true
            title: "productDetail_inventoryFollow"
            value: root.controller.isInventoryTracking
            enabled: root.controller.canChangeInventory
            onToggled: (on) => root.controller.onChangeInventory(on)
        }
        ProductPriceField {
            id: countField
            objectName: "productDetail_inventoryCount"
            visible: root.controller.isInventoryTracking
            Layout.fillWidth: true
            label: "productDetail_inventoryCount"
            required: root.controller.isInventoryTracking
            decimals: root.controller.priceDecimals
            value: root.controller.inventory
            keypadHost: root.keypadHost
            onValueEdited: (text) => root.controller.inventory = text
        }
        QORVDivider {
            Layout.fillWidth: true
        }
        QORVItemSwitch {
            objectName: "productDetail_tax"
            Layout.fillWidth: true
            title: "productDetail_applyTax"
            value: root.controller.isApplyTax
            onToggled: (on) => {
                Qt.inputMethod.hide()
                root.controller.isApplyTax = on
            }
        }
        ProductRateChips {
            objectName: "productDetail_vatChips"
            visible: root.controller.isApplyTax
            Layout.fillWidth: true
            Layout.leftMargin: 8
            wide: root.wide
            choices: root.controller.vatChoices
            chosen: root.controller.vatRate
            onChoose: (value) => root.controller.vatRate = value
        }
        Text {
            objectName: "productDetail_taxNote"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            text: Tr.t("productDetail_applyTaxNote")
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.italic: true
        }
        ColumnLayout {
            objectName: "productDetail_deduction"
            visible: root.controller.showDeduction
            Layout.fillWidth: true
            spacing: 8
            QORVDivider {
                Layout.fillWidth: true
            }
            QORVItemSwitch {
                objectName: "productDetail_deductionSwitch"
                Layout.fillWidth: true
                title: "productDetail_applyDeduction"
                value: root.controller.isApplyDeduction
                onToggled: (on) => {
                    Qt.inputMethod.hide()
                    root.controller.isApplyDeduction = on
                }
            }
            ProductRateChips {
                objectName: "productDetail_deductionChips"
                visible: root.controller.isApplyDeduction
                Layout.fillWidth: true
                Layout.leftMargin: 8
                wide: root.wide
                choices: root.controller.deductionChoices
                chosen: root.controller.discountVatRate
                onChoose: (value) => root.controller.discountVatRate = value
            }
        }
        QORVDivider {
            Layout.fillWidth: true
        }
        QORVItemSwitch {
            objectName: "productDetail_topping"
            Layout.fillWidth: true
            title: "productTopping_isTopping"
            value: root.controller.isTopping
            onToggled: (on) => {
                Qt.inputMethod.hide()
                root.controller.isTopping = on
            }
        }
        ProductTextField {
            objectName: "productDetail_description"
            Layout.fillWidth: true
            label: "productDetail_description"
            hint: "productDetail_hintDescription"
            nextAction: QORVInputTextModel.Done
            value: root.controller.description
            onValueEdited: (text) => root.controller.description = text
            onSubmitted: root.submitted()
        }
    }
}
