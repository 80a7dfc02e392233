import QtQuick
import Qorv.Core
import Qorv.Bill

// The shared order views on one page, each bound to the page's sample data, for the tests that
// read what they draw.
Item {
    id: root
    property var line: ({})
    property var gifts: []
    property var idVoucher: undefined
    property int invoiceType: 2
    property bool isDetail: false
    property var discountLine: ({})
    property var vatLine: ({})

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight
        Column {
            id: column
            width: parent.width
            spacing: 4
            OrderContainer {
                padding: 8
                width: parent.width
                OrderToppingText {
                    width: parent.width
                    toppings: root.line.toppings !== undefined ? root.line.toppings : []
                }
            }
            OrderVatRow {
                width: parent.width
                invoiceType: root.invoiceType
                vatRate: root.line.vatRate !== undefined ? root.line.vatRate : 0
                vatAmount: root.line.vatAmount !== undefined ? root.line.vatAmount : 0
            }
            OrderTaxReductionRow {
                width: parent.width
                line: root.line
                isDetail: root.isDetail
            }
            Item {
                width: parent.width
                height: 30
                OrderKitChenComponent {
                    anchors.right: parent.right
                    line: root.line
                }
            }
            PromotionMoneyChip { value: 10 }
            PromotionGiftList {
                width: parent.width
                lines: root.gifts
                idVoucher: root.idVoucher
            }
            UpdateDiscountOrder {
                width: parent.width
                line: root.discountLine
            }
            SelectVatCompoment {
                width: parent.width
                line: root.vatLine
            }
            OrderDivider { width: parent.width }
            OrderTextDivider { width: parent.width }
            Rectangle {
                width: parent.width
                height: 20
                color: Theme.orderPanel
                OrderReceiptEdge { width: parent.width }
            }
            CuponClipper {
                width: parent.width
                height: 80
                gap: 16
                elevation: 2
                color: Theme.surfaceAccent
            }
            OrderTicketCard {
                width: parent.width
                height: 80
            }
        }
    }
}
