import QtQuick
import Qorv.Core
import Qorv.Bill

// What has been paid of a bill: "Chưa thanh toán", "Đã thanh toán", "Thanh toán một phần",
// "Đã ghi nợ", or for a cancelled or returned bill "Đã hoàn tiền" / "Không hoàn tiền".
Text {
    id: root
    objectName: "paymentStateText"

    property real debt: 0
    property bool amountIsZero: false
    property int status: 0
    property real totalAmount: 0
    readonly property var look: StatusOrderComponent.paymentState(root.debt, root.amountIsZero, root.status,
                                                                  root.totalAmount)

    text: root.look.text
    color: root.look.color
    font.family: Theme.fontFamily
    font.pixelSize: 10
    font.weight: Font.Medium
}
