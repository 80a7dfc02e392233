import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The order panel: one scrolling list of the header (customer, buyer, delivery, table), a row per
// listed line (none for a gas business) and the footer (totals, date, description), in a box with
// rounded top corners. The buyer and description sheets open from here and hand their text to
// the controller. (Not a bound-component file: on Qt 6.4 a list view cannot make the header and
// footer components of such a file.)
Rectangle {
    id: root
    objectName: "createOrder_orderPanel"
    required property CreateOrderCtrl controller
    property var regions: ({})
    property bool phone: true
    readonly property alias view: list

    radius: 12
    color: "white"
    clip: true

    ListView {
        id: list
        objectName: "createOrder_lines"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        // No current row: the list stays where the cashier left it when lines come and go.
        currentIndex: -1
        // A header that grows (the customer, the buyer, the regions arrive) keeps a list that
        // stood at its top at its top; the view alone would cut the header's first part.
        property bool atTop: true
        onContentYChanged: atTop = contentY <= originY + 1
        onOriginYChanged: if (atTop) contentY = originY
        model: root.controller.isGas ? null : root.controller.listProductOrder
        header: OrderPanelHeader {
            width: list.width
            controller: root.controller
            regions: root.regions
            phone: root.phone
            onEditBuyer: buyerPopup.open()
            onShowCustomerInfo: customerPopup.open()
        }
        footer: OrderPanelFooter {
            width: list.width
            controller: root.controller
            regions: root.regions
            onEditDescription: descriptionPopup.open()
        }
        delegate: OrderLineRow {
            id: line
            required property int index
            required property var model
            width: list.width
            row: line.index
            productName: line.model.productName
            unit: line.model.unit
            imageUrl: line.model.imageUrl
            quantityText: line.model.quantityText
            haveTopping: line.model.haveTopping
            isPromotion: line.model.isPromotion
            amount: line.model.amount
            discountAmount: line.model.discountAmount
            totalAmountMax: line.model.totalAmountMax
            vatRate: line.model.vatRate
            lineVatAmount: line.model.lineVatAmount
            lineTotal: line.model.lineTotal
            showTotalRow: line.model.showTotalRow
            promotionPrice: line.model.promotionPrice
            showGiftIcon: line.model.showGiftIcon
            showToppingIcon: line.model.showToppingIcon
            toppings: line.model.toppings
            voucherProducts: line.model.voucherProducts
            record: line.model.record
            isGas: root.controller.isGas
            typeInv: root.controller.typeInv
            quantityScale: root.controller.roundScaleQuantity
            onOpened: root.controller.productDetail(line.index)
            onRemoved: root.controller.removeLine(line.index)
            onToppingsEdited: root.controller.addTopping(line.index)
            onPromotionOpened: root.controller.gotoVoucherPage(line.index)
            onQuantityEdited: (text) => root.controller.setLineQuantity(line.index, text)
        }
    }

    QORVSheetPopup {
        id: buyerPopup
        objectName: "createOrder_buyerPopup"
        sheet: Component {
            BuyerSheet {
                buyerName: root.controller.buyerName
                onAccepted: (text) => root.controller.setBuyerName(text)
            }
        }
    }
    QORVSheetPopup {
        id: descriptionPopup
        objectName: "createOrder_descriptionPopup"
        sheet: Component {
            DescriptionSheet {
                description: root.controller.description
                onAccepted: (text) => root.controller.setDescription(text)
            }
        }
    }
    QORVSheetPopup {
        id: customerPopup
        objectName: "createOrder_customerPopup"
        sheet: Component {
            CustomerInfoSheet {
                customer: root.controller.customer
                onChangeCustomer: root.controller.getCustomerItem()
            }
        }
    }
}
