pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Bill
import Tillora.Screens

// The shared order views on sample lines: the panel's boxes and dividers, a line's topping text,
// VAT and tax-reduction rows and kitchen chip, the promotion chips and gift rows, the footer's
// discount and VAT-rate lines, the receipt edge and the coupon and ticket cards.
GalleryPage {
    id: page
    readonly property var line: OrderGallery.sampleLine()
    readonly property var footer: OrderGallery.sampleFooter()

    GallerySection {
        caption: "OrderContainer · OrderToppingText · OrderVatRow · OrderTaxReductionRow · OrderKitChenComponent"
        Rectangle {
            width: parent.width
            height: box.height + 16
            color: Theme.orderPanel
            OrderContainer {
                id: box
                x: 8
                y: 8
                width: parent.width - 16
                padding: 8
                radius: 8
                Column {
                    width: parent.width
                    spacing: 6
                    Item {
                        width: parent.width
                        height: 25
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: page.line.productName + " (" + page.line.unit + ")"
                            font.family: Theme.fontFamily
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                        }
                        OrderKitChenComponent {
                            anchors.right: parent.right
                            line: page.line
                        }
                    }
                    OrderToppingText { width: parent.width; toppings: page.line.toppings }
                    OrderVatRow { width: parent.width; invoiceType: 2; vatRate: 10; vatAmount: page.line.vatAmount }
                    OrderVatRow { width: parent.width; invoiceType: 2; vatRate: 7; vatAmount: 4550 }
                    OrderTaxReductionRow { width: parent.width; line: page.line }
                }
            }
        }
        OrderDivider { width: parent.width }
        OrderTextDivider { width: parent.width }
    }
    GallerySection {
        caption: "KitchenProgressChip · PromotionMoneyChip · PromotionIcon · PromotionStrikeText"
        Row {
            spacing: 8
            KitchenProgressChip { processedQuantity: 3; deliveredQuantity: 0 }
            KitchenProgressChip { processedQuantity: 3; deliveredQuantity: 1 }
        }
        Row {
            spacing: 8
            PromotionMoneyChip { value: 10 }
            PromotionMoneyChip { value: 20000 }
            PromotionIcon {}
            PromotionStrikeText { amount: 45000 }
        }
    }
    GallerySection {
        caption: "PromotionGiftList (promotion 7)"
        PromotionGiftList { width: parent.width; lines: OrderGallery.sampleGifts(); idVoucher: 7 }
    }
    GallerySection {
        caption: "UpdateDiscountOrder · SelectVatCompoment"
        UpdateDiscountOrder { width: parent.width; line: page.footer.discount }
        SelectVatCompoment { width: parent.width; line: page.footer.vat }
    }
    GallerySection {
        caption: "OrderReceiptEdge · CuponClipper · OrderTicketCard"
        Rectangle {
            width: parent.width
            height: 40
            color: Theme.orderPanel
            OrderReceiptEdge { y: 20; width: parent.width }
        }
        CuponClipper {
            width: parent.width
            height: 90
            gap: 16
            position: 90
            elevation: 2
            color: Theme.surfaceAccent
            Text {
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                text: "Giảm 10% cho hóa đơn từ 200.000 ₫"
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.appPrimaryColor
            }
        }
        OrderTicketCard {
            width: parent.width
            height: 90
            Text {
                anchors.centerIn: parent
                text: "Phiếu bếp"
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
    }
}
