import QtQuick
import Qorv.Core
import Qorv.Shared

// The order-discount line of the order footer, drawn from `line` (UpdateDiscountOrder::line as a
// map: shown, detail, value). A tap asks the opener to open the money editor.
QORVMultiInforLine {
    id: root
    objectName: "updateDiscountOrder"
    property var line: ({})
    signal tapped()

    visible: root.line.shown === true
    height: visible ? implicitHeight : 0
    label: "order_saleOrder"
    labelDetail: root.line.detail !== undefined ? root.line.detail : ""
    value: root.line.value !== undefined ? root.line.value : ""
    isBlue: true
    isEdit: true
    tappable: true
    onPressed: root.tapped()
}
