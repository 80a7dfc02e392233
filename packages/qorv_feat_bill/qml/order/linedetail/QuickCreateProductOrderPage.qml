import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The editor of one cart line, in the sheet titled "Chi tiết sản phẩm": the product, its
// toppings, the quantity, the unit price, the discount, the VAT rate (a rate per line), the
// line's figures, and "Quay lại" / "Cập nhật". Every figure comes from the controller, which
// works on a copy of the line.
QORVBottomSheet {
    id: root
    objectName: "lineDetailSheet"
    property OrderProductDetailCtrl ctrl: null

    Component.onCompleted: root.ctrl = root.controller

    Loader {
        objectName: "lineDetail_body"
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: ColumnLayout {
            id: body
            readonly property OrderProductDetailCtrl ctrl: root.ctrl
            readonly property var product: ctrl.product
            spacing: 8

            Flickable {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentHeight: lines.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: lines
                    width: parent.width
                    spacing: 0

                    RowLayout {
                        width: parent.width
                        spacing: 8
                        QORVImageProduct {
                            objectName: "lineDetail_image"
                            Layout.preferredWidth: 70
                            Layout.preferredHeight: 70
                            url: body.product.imageUrl ? body.product.imageUrl : ""
                            isGas: body.ctrl.isGas
                        }
                        Column {
                            Layout.fillWidth: true
                            QORVMultiInforLine {
                                objectName: "lineDetail_name"
                                width: parent.width
                                padding: 4
                                label: "order_nameProd"
                                value: body.product.productName
                            }
                            QORVMultiInforLine {
                                objectName: "lineDetail_unit"
                                visible: body.product.unit ? body.product.unit.length > 0 : false
                                width: parent.width
                                padding: 4
                                label: "order_unit"
                                value: body.product.unit
                            }
                            InventoryLabel {
                                objectName: "lineDetail_stock"
                                width: parent.width
                                tracking: body.product.inventoryTracking === true
                                count: body.product.inventoryCount ? body.product.inventoryCount : 0
                            }
                        }
                    }
                    Item {
                        width: 1
                        height: toppingBox.visible ? 8 : 0
                    }
                    OrderToppingText {
                        id: toppingBox
                        objectName: "lineDetail_toppings"
                        width: parent.width
                        toppings: body.product.toppings
                    }
                    QORVDivider { width: parent.width }

                    Item {
                        objectName: "lineDetail_quantityRow"
                        width: parent.width
                        height: 48
                        Text {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            leftPadding: 8
                            text: Tr.t("order_quantityProd")
                            color: Theme.neutral
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                        QORVInputQuantity {
                            objectName: "lineDetail_quantity"
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            controller: body.ctrl.quantityController
                            maxValue: body.ctrl.quantityMax === undefined ? QuantityRules.noMax : body.ctrl.quantityMax
                            lastDecimal: body.ctrl.quantityDecimals
                            onChange: body.ctrl.quantityChanged()
                        }
                    }
                    QORVMultiInforLine {
                        objectName: "lineDetail_price"
                        width: parent.width
                        label: "order_price"
                        value: body.product.salePrice
                        isMoney: true
                        isBlue: true
                        isEdit: true
                        tappable: true
                        onPressed: body.ctrl.tapPrice()
                    }
                    QORVMultiInforLine {
                        objectName: "lineDetail_discount"
                        visible: body.ctrl.isDiscountProduct
                        width: parent.width
                        label: "order_addDiscount"
                        value: Math.abs(body.product.discountAmount)
                        isMinus: body.product.discountAmount > 0
                        isMoney: true
                        isGreen: true
                        isEdit: true
                        tappable: true
                        onPressed: body.ctrl.tapDiscount()
                    }
                    QORVMultiInforLine {
                        objectName: "lineDetail_vat"
                        visible: body.ctrl.typeInv === 2
                        width: parent.width
                        label: "order_selectVAT"
                        labelDetail: body.ctrl.vatRateDetail
                        value: body.product.vatAmount
                        isMoney: true
                        isBlue: true
                        isEdit: true
                        tappable: true
                        onPressed: body.ctrl.tapVat()
                    }
                    QORVDivider { width: parent.width }
                    QORVMultiInforLine {
                        objectName: "lineDetail_totalPrice"
                        width: parent.width
                        label: "order_totalPrice"
                        value: body.product.totalPreTax
                        isMoney: true
                    }
                    QORVMultiInforLine {
                        objectName: "lineDetail_toppingAmount"
                        visible: body.product.totalAmountTopping > 0
                        width: parent.width
                        label: "order_toppingAmount"
                        value: body.product.totalAmountTopping
                        isMoney: true
                    }
                    Item {
                        objectName: "lineDetail_taxReduction"
                        visible: body.ctrl.showTaxReduction
                        width: parent.width
                        height: visible ? taxReduction.implicitHeight + 16 : 0
                        OrderTaxReductionRow {
                            id: taxReduction
                            objectName: "lineDetail_taxReductionRow"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.margins: 8
                            anchors.verticalCenter: parent.verticalCenter
                            line: body.product
                            isDetail: true
                        }
                    }
                    QORVMultiInforLine {
                        objectName: "lineDetail_finalMoney"
                        width: parent.width
                        label: "order_finalMoney"
                        value: body.ctrl.finalMoney
                        isMoney: true
                        textMoneyColor: Theme.error
                    }
                    Text {
                        objectName: "lineDetail_vatIncluded"
                        visible: body.ctrl.typeInv !== 0
                        width: parent.width
                        rightPadding: 8
                        horizontalAlignment: Text.AlignRight
                        text: " (" + Tr.t("order_vatIncluded") + ")"
                        color: Theme.textHint
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                }
            }

            QORVBackConfirmButton {
                objectName: "lineDetail_buttons"
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                skipText: "order_back"
                applyText: "order_update"
                skipCloses: false
                onSkip: body.ctrl.back()
                onApply: body.ctrl.confirm()
            }
        }
    }
}
