pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// One line of the order panel: a bordered card with the picture, the name and unit, the toppings,
// the quantity stepper with the line amount, the discount, the VAT and the total; a promotion
// line shows its tier and its price instead, and neither opens nor steps. Over the card: the
// remove icon, and the topping and gift icons where they apply. The values are the row's roles;
// every tap goes out as a signal.
Item {
    id: root
    objectName: "createOrder_line_" + root.row

    required property int row
    required property string productName
    required property string unit
    required property string imageUrl
    required property string quantityText
    required property bool haveTopping
    required property bool isPromotion
    required property double amount
    required property double discountAmount
    required property double totalAmountMax
    required property int vatRate
    required property double lineVatAmount
    required property double lineTotal
    required property bool showTotalRow
    required property double promotionPrice
    required property bool showGiftIcon
    required property bool showToppingIcon
    required property var toppings
    required property var voucherProducts
    // The whole line (its JSON keys), for the shared rows that read several of its values.
    required property var record
    property bool isGas: false
    property int typeInv: 0
    property int quantityScale: -1
    // Test hook: how often this row was given new values (a quantity change redraws one row).
    property int updates: 0

    signal opened()
    signal removed()
    signal toppingsEdited()
    signal promotionOpened()
    signal quantityEdited(string text)


    onQuantityTextChanged: {
        stepperText.text = root.quantityText
        root.updates++
    }
    onAmountChanged: root.updates++
    onDiscountAmountChanged: root.updates++

    implicitWidth: ListView.view ? ListView.view.width : 360
    implicitHeight: card.height + 8

    QORVInputTextModel {
        id: stepperText
        text: root.quantityText
    }

    Rectangle {
        id: card
        x: 8
        y: 8
        width: parent.width - 16
        height: body.implicitHeight + 16
        radius: 8
        color: "white"
        border.width: 1
        border.color: Theme.divider
        MouseArea {
            objectName: root.objectName + "_tap"
            anchors.fill: parent
            enabled: !root.isPromotion
            onClicked: root.opened()
        }

        RowLayout {
            id: body
            x: 8
            y: 8
            width: parent.width - 16
            spacing: 8
            QORVImageProduct {
                Layout.alignment: root.isPromotion ? Qt.AlignVCenter : Qt.AlignTop
                Layout.topMargin: root.isPromotion ? 0 : 16
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                url: root.imageUrl
                isGas: root.isGas
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                // The name (70 kept free at the right for the icons over the card).
                RowLayout {
                    Layout.fillWidth: true
                    Layout.rightMargin: root.isPromotion ? 0 : 70
                    spacing: 4
                    Text {
                        objectName: root.objectName + "_name"
                        Layout.fillWidth: !root.isPromotion
                        text: root.productName + " "
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: root.isPromotion ? Font.Normal : Font.Bold
                        color: root.isPromotion ? Theme.textPrimary : Theme.primaryDark
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    PromotionIcon {
                        visible: root.isPromotion
                    }
                }
                Text {
                    objectName: root.objectName + "_unit"
                    visible: root.unit.length > 0
                    Layout.bottomMargin: root.haveTopping ? 8 : 0
                    text: root.unit
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.textSecondary
                }
                // The toppings of the line.
                OrderToppingText {
                    objectName: root.objectName + "_toppings"
                    visible: !root.isPromotion && text.length > 0
                    Layout.fillWidth: true
                    toppings: root.toppings
                }
                // A promotion line: its quantity, its tier and its price after the tier.
                Text {
                    visible: root.isPromotion
                    text: Tr.t("order_quantityProd") + " x" + root.quantityText
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.textHint
                }
                RowLayout {
                    visible: root.isPromotion
                    Layout.fillWidth: true
                    Text {
                        Layout.fillWidth: true
                        text: Currency.foreign(root.amount) + Tr.t("order_vnd")
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        font.strikeout: root.promotionPrice !== root.amount
                        color: Theme.textHint
                    }
                    Text {
                        objectName: root.objectName + "_promotionPrice"
                        text: Currency.foreign(root.promotionPrice) + Tr.t("order_vnd")
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: Theme.accent
                    }
                }
                // The quantity and the line amount.
                RowLayout {
                    visible: !root.isPromotion
                    Layout.fillWidth: true
                    spacing: 8
                    InputQuantity {
                        objectName: root.objectName + "_stepper"
                        controller: stepperText
                        onChange: root.quantityEdited(stepperText.text)
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Text {
                        objectName: root.objectName + "_amount"
                        text: Currency.foreign(root.totalAmountMax) + Tr.t("order_vnd")
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: Theme.error
                    }
                }
                RowLayout {
                    objectName: root.objectName + "_discount"
                    visible: !root.isPromotion && root.discountAmount !== 0
                    Layout.fillWidth: true
                    Text {
                        Layout.fillWidth: true
                        text: Tr.t("order_discount")
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        color: Theme.success
                    }
                    Text {
                        objectName: root.objectName + "_discount_value"
                        text: "- " + Currency.foreign(root.discountAmount) + Tr.t("order_vnd")
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        color: Theme.success
                    }
                }
                // The tax reduction and the VAT of the line.
                OrderTaxReductionRow {
                    objectName: root.objectName + "_taxReduction"
                    visible: !root.isPromotion && row.shown
                    Layout.fillWidth: true
                    line: root.record
                }
                OrderVatRow {
                    objectName: root.objectName + "_vat"
                    visible: !root.isPromotion && row.shown
                    Layout.fillWidth: true
                    invoiceType: root.typeInv
                    vatRate: root.vatRate
                    vatAmount: root.lineVatAmount
                }
                RowLayout {
                    objectName: root.objectName + "_total"
                    visible: !root.isPromotion && root.showTotalRow
                    Layout.fillWidth: true
                    Text {
                        Layout.fillWidth: true
                        text: Tr.t("order_total")
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        color: Theme.textPrimary
                    }
                    Text {
                        objectName: root.objectName + "_total_value"
                        text: Currency.foreign(root.lineTotal) + Tr.t("order_vnd")
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: Theme.textPrimary
                    }
                }
                // The gift lines of the line.
                PromotionGiftList {
                    objectName: root.objectName + "_gifts"
                    visible: !root.isPromotion && shown.length > 0
                    Layout.fillWidth: true
                    Layout.topMargin: 5
                    lines: root.voucherProducts
                }
            }
        }

        // Over the card.
        QORVIconButton {
            objectName: root.objectName + "_remove"
            x: -6
            y: -6
            width: 26
            height: 26
            source: Qt.resolvedUrl("icons/cancel.svg")
            color: Theme.appPrimaryColor
            size: 20
            onTap: root.removed()
        }
        QORVIconButton {
            objectName: root.objectName + "_topping"
            visible: root.showToppingIcon
            anchors.right: parent.right
            anchors.rightMargin: 8
            y: 6
            height: 26
            source: Qt.resolvedUrl("icons/dessert.svg")
            color: Theme.primaryDark
            size: 24
            onTap: root.toppingsEdited()
        }
        QORVIconButton {
            objectName: root.objectName + "_gift"
            visible: root.showGiftIcon
            anchors.right: parent.right
            anchors.rightMargin: root.showToppingIcon ? 50 : 8
            y: 6
            height: 26
            source: Qt.resolvedUrl("icons/gift.svg")
            color: Theme.accent
            size: 24
            onTap: root.promotionOpened()
        }
    }
}
