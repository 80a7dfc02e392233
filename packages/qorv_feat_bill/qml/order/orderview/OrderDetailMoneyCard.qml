pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Bill

// The money card of the bill detail: "Thông tin thanh toán" with the payment state, then the
// controller's money rows (totals, discount, VAT, tax reduction, paid, owed, change).
Rectangle {
    id: root
    objectName: "orderDetail_moneyCard"

    required property OrderDetailCtrl ctrl
    readonly property var order: root.ctrl.order

    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: "white"

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: Tr.t("wareHouse_paymentDetail")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.bold: true
            }
            PaymentStateText {
                objectName: "orderDetail_paymentState"
                debt: root.order.debt
                amountIsZero: root.order.amountIsZero
                status: root.ctrl.status
                totalAmount: root.order.totalAmount
            }
        }
        Repeater {
            model: root.ctrl.moneyRows
            delegate: OrderDetailInfoRow {
                required property var modelData
                objectName: "orderDetail_money_" + modelData.id
                Layout.fillWidth: true
                label: modelData.label
                value: modelData.value
                bold: modelData.bold
            }
        }
    }
}
