import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// One line of the bill detail: the title "Sản phẩm" above the first, the picture, the name with
// the promotion chip and the toppings, the kitchen chip, price x quantity and the amount, the
// discount, the VAT and tax-reduction rows, the total of an invoice of type 2 and the gift lines.
// The first and last cards round their outer corners; a divider separates the lines.
Item {
    id: root

    required property OrderDetailCtrl ctrl
    required property var record
    required property int index
    required property int count
    readonly property var texts: root.ctrl.lineTexts(root.record)
    readonly property var cartLine: root.texts.cartLine !== undefined ? root.texts.cartLine : ({})
    readonly property var gifts: root.cartLine.voucherProducts !== undefined ? root.cartLine.voucherProducts : []
    readonly property bool first: root.index === 0
    readonly property bool last: root.index === root.count - 1

    objectName: "orderDetail_line_" + root.index
    implicitHeight: (root.first ? title.implicitHeight + 16 : 0) + card.implicitHeight

    Text {
        id: title
        objectName: "orderDetail_productTitle"
        visible: root.first
        x: 4
        y: 8
        text: Tr.t("bills_product")
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.bold: true
    }

    Rectangle {
        id: card
        y: root.first ? title.implicitHeight + 16 : 0
        width: parent.width
        implicitHeight: body.implicitHeight + 24
        color: "white"
        radius: root.first || root.last ? 8 : 0

        // Square off the corners that face the neighbouring lines.
        Rectangle {
            visible: root.first && !root.last
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 8
            color: "white"
        }
        Rectangle {
            visible: root.last && !root.first
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 8
            color: "white"
        }
        QORVDivider {
            visible: !root.first
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 12
            anchors.rightMargin: 12
        }

        RowLayout {
            id: body
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 10

            QORVImageProduct {
                objectName: "orderDetail_line_picture"
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                url: root.ctrl.isGas ? "" : root.record.imageUrl
                isGas: root.ctrl.isGas
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Text {
                        objectName: "orderDetail_line_name"
                        Layout.fillWidth: true
                        text: root.record.productName
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.bold: true
                        wrapMode: Text.Wrap
                    }
                    PromotionIcon {
                        objectName: "orderDetail_line_promotion"
                        visible: root.record.feature === 2
                    }
                    OrderKitChenComponent {
                        line: root.cartLine
                    }
                }
                OrderToppingText {
                    Layout.fillWidth: true
                    Layout.topMargin: visible ? 4 : 0
                    toppings: root.cartLine.toppings !== undefined ? root.cartLine.toppings : []
                }
                OrderDetailInfoRow {
                    objectName: "orderDetail_line_price"
                    Layout.fillWidth: true
                    label: root.texts.priceText
                    value: root.texts.amountText
                }
                OrderDetailInfoRow {
                    objectName: "orderDetail_line_discount"
                    Layout.fillWidth: true
                    visible: root.texts.discountText.length > 0
                    label: Tr.t("bills_discount")
                    value: root.texts.discountText
                }
                OrderVatRow {
                    Layout.fillWidth: true
                    invoiceType: root.ctrl.order.typeInv
                    vatRate: root.record.vatRate
                    vatAmount: root.record.vatAmount
                }
                OrderTaxReductionRow {
                    Layout.fillWidth: true
                    line: root.cartLine
                    isDetail: true
                }
                OrderDetailInfoRow {
                    objectName: "orderDetail_line_total"
                    Layout.fillWidth: true
                    visible: root.texts.totalText.length > 0
                    label: Tr.t("order_total")
                    value: root.texts.totalText
                    bold: true
                }
                OrderTextDivider {
                    Layout.fillWidth: true
                    visible: root.gifts.length > 0
                }
                PromotionGiftList {
                    Layout.fillWidth: true
                    lines: root.gifts
                }
            }
        }
    }
}
