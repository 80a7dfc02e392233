import QtQuick
import Qorv.Core
import Qorv.Bill

// The tax-reduction row of a line (buildtaxReduction), in red: "Giảm trừ thuế" (with the rate on
// a line without toppings) and "- " with the reduction in whole units. `line`: the line's map.
Item {
    id: root
    objectName: "orderTaxReductionRow"
    property var line: ({})
    property bool isDetail: false
    readonly property var row: OrderComponent.taxReductionRow(root.line, root.isDetail)

    visible: root.row.shown
    implicitWidth: parent ? parent.width : 0
    implicitHeight: visible ? Math.max(label.implicitHeight, amount.implicitHeight) : 0

    Text {
        id: label
        objectName: "orderTaxReductionRow_label"
        anchors.left: parent.left
        anchors.right: amount.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.row.label
        color: Theme.error
        font.family: Theme.fontFamily
        font.pixelSize: 12
        elide: Text.ElideRight
    }
    Text {
        id: amount
        objectName: "orderTaxReductionRow_amount"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.row.amount
        color: Theme.error
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
}
