import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// A holder of the kind: "Số điện thoại" (when the customer has one), "Điểm tích luỹ" and "Số dư
// thẻ" with the currency unit; titled with the customer's name.
QORVBottomSheet {
    id: root
    objectName: "tagCustomerSheet"
    property var customer: ({})

    isMiniSize: true
    miniSizeHeight: Window.window ? Window.window.height / 5 : 170

    ColumnLayout {
        width: parent ? parent.width : 360
        spacing: 0
        QORVMultiInforLine {
            objectName: "tagCustomerSheet_phone"
            visible: (root.customer.phoneNumber ?? "").length > 0
            Layout.fillWidth: true
            label: "tag_phoneTag"
            value: root.customer.phoneNumber ?? ""
        }
        QORVMultiInforLine {
            objectName: "tagCustomerSheet_points"
            Layout.fillWidth: true
            label: "tag_accumulatedPoint"
            value: root.customer.pointBalance ?? 0
            isMoney: true
            hideUnit: true
        }
        QORVMultiInforLine {
            objectName: "tagCustomerSheet_money"
            Layout.fillWidth: true
            label: "tag_moneyBalance"
            value: root.customer.moneyBalance ?? 0
            isMoney: true
        }
    }
}
