import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The foot of the order panel: the ticket edge, the payment details (collapsible; the final
// amount always shows), the bill date and the description. It only shows the controller's
// figures and forwards the taps.
Column {
    id: root
    objectName: "createOrder_footer"
    required property CreateOrderCtrl controller
    property var regions: ({})
    signal editDescription()

    readonly property bool emptyCart: root.controller.listProductOrder.count === 0
    readonly property bool expanded: root.controller.isShowPaymentDetail

    function active(code) {
        return root.regions[code] !== undefined && root.regions[code].active === true
    }
    function title(code) {
        return root.regions[code] !== undefined ? root.regions[code].displayName : ""
    }

    width: parent ? parent.width : 360

    // The ticket edge under the lines.
    Rectangle {
        objectName: "createOrder_ticketEdge"
        visible: !root.emptyCart && !root.controller.isGas
        width: parent.width
        height: 20
        color: Theme.scaffoldBackgroundColor
        OrderReceiptEdge {
        }
    }

    // ---- the payment block ----
    Item {
        objectName: "createOrder_paymentBlock"
        width: parent.width
        height: paymentHeading.implicitHeight
        CreateOrderHeaderList {
            id: paymentHeading
            width: parent.width
            icon: Qt.resolvedUrl("icons/money.svg")
            text: "order_paymentDetailOrder"
            iconRight: root.expanded ? QORVAssets.icon("expand_more") : QORVAssets.icon("chevron_right")
        }
        MouseArea {
            objectName: "createOrder_paymentBlock_tap"
            anchors.fill: parent
            onClicked: root.controller.togglePaymentDetail()
        }
    }
    Column {
        objectName: "createOrder_paymentDetails"
        visible: root.expanded
        width: parent.width
        QORVMultiInforLine {
            objectName: "createOrder_goodsAmount"
            visible: root.active("ND/BH")
            width: parent.width
            label: root.title("ND/BH")
            labelDetail: " (" + root.controller.listedLineCount + " " + Tr.t("order_productOrder") + ")"
            value: root.controller.amountSum
            isMoney: true
        }
        VoucherWidget {
            width: parent.width
            controller: root.controller
            regions: root.regions
        }
        UpdateDiscountOrder {
            objectName: "createOrder_orderDiscount"
            width: parent.width
            line: root.controller.discountOrderLine
            onTapped: root.controller.changeDiscountOrder()
        }
        SelectVatCompoment {
            objectName: "createOrder_vatRate"
            width: parent.width
            line: root.controller.vatRateLine
            onTapped: root.controller.openVatRatePicker()
        }
        QORVMultiInforLine {
            objectName: "createOrder_totalVat"
            visible: root.controller.typeInv !== 0 && !root.emptyCart
            width: parent.width
            label: "order_totalVatOrder"
            labelColor: Theme.appPrimaryColor
            labelDetail: root.controller.isGas && root.controller.typeInv === 1
                         ? " (" + root.controller.vatRate + Tr.t("order_percentSpace") + ")" : ""
            value: Math.abs(root.controller.vatAmount)
            isMoney: true
            isMinus: root.controller.vatAmount < 0
            isEdit: true
            tappable: true
            onPressed: {
                if (TapGuard.accept("createOrder/totalVat"))
                    root.controller.changeVatAmountOrder()
            }
        }
        QORVMultiInforLine {
            objectName: "createOrder_taxReduction"
            visible: root.controller.isTaxReduction && !root.emptyCart
            width: parent.width
            label: "order_discountVatDetail"
            labelColor: Theme.appPrimaryColor
            labelDetail: UpdateDiscountVat.rateDetail(root.controller.discountVatRate,
                                                      root.controller.isLineTaxReduction)
            value: root.controller.discountVatAmount
            isMoney: true
            isMinus: root.controller.discountVatAmount > 0
            isEdit: true
            tappable: true
            onPressed: root.controller.changeDiscountVatOrder()
        }
        QORVMultiInforLine {
            objectName: "createOrder_preTax"
            visible: root.active("TT/BH")
            width: parent.width
            label: root.title("TT/BH")
            value: root.controller.totalPreTax
            isMoney: true
        }
    }

    // ---- the final amount ----
    OrderTextDivider {
        visible: !root.controller.isGas
        x: 8
        width: parent.width - 16
    }
    QORVMultiInforLine {
        objectName: "createOrder_finalAmount"
        width: parent.width
        label: "order_finalMoney"
        labelColor: Theme.textPrimary
        labelFontWeight: Font.Bold
        value: root.controller.totalAmount
        isMoney: true
        textMoneyColor: Theme.error
    }
    Text {
        objectName: "createOrder_vatIncluded"
        visible: root.controller.typeInv !== 0
        width: parent.width - 8
        horizontalAlignment: Text.AlignRight
        text: " (" + Tr.t("order_vatIncluded") + ")"
        font.family: Theme.fontFamily
        font.pixelSize: 12
        color: Theme.textHint
    }
    OrderTextDivider {
        visible: root.controller.isGas
        x: 8
        width: parent.width - 16
    }
    QORVDivider {
        width: parent.width
    }

    // ---- the bill date ----
    Item {
        objectName: "createOrder_billDate"
        visible: root.active("NT/BH")
        width: parent.width
        height: 44
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 6
            QORVIcon {
                source: Qt.resolvedUrl("icons/calendar.svg")
                color: Theme.appPrimaryColor
                size: 20
            }
            Text {
                text: root.title("NT/BH") + ":"
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
                color: Theme.textPrimary
            }
            Text {
                objectName: "createOrder_billDate_value"
                Layout.fillWidth: true
                text: root.controller.billDateText
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.Bold
                color: Theme.textPrimary
            }
            QORVIcon {
                source: QORVAssets.pen
                color: Theme.textHint
                size: 18
            }
        }
        MouseArea {
            objectName: "createOrder_billDate_tap"
            anchors.fill: parent
            onClicked: {
                if (TapGuard.accept(parent))
                    root.controller.selectDateOrder()
            }
        }
    }
    QORVDivider {
        visible: root.active("NT/BH")
        width: parent.width
    }

    // ---- the description ----
    Item {
        objectName: "createOrder_description"
        visible: root.active("GC/BH")
        width: parent.width
        height: descriptionHeading.implicitHeight + 8
        CreateOrderHeaderList {
            id: descriptionHeading
            objectName: "createOrder_descriptionText"
            width: parent.width
            icon: Qt.resolvedUrl("icons/note.svg")
            text: root.controller.description.length > 0 ? root.controller.description
                : root.title("GC/BH").length > 0 ? root.title("GC/BH") : "order_hintDescription"
        }
        MouseArea {
            objectName: "createOrder_description_tap"
            anchors.fill: parent
            onClicked: {
                if (TapGuard.accept(parent))
                    root.editDescription()
            }
        }
    }
    Item {
        width: parent.width
        height: 8
    }
}
