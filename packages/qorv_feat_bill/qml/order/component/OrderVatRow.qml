import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The VAT row of a line (buildVat), in invoice type 2 only: the rate's long title in a small tag
// at the left, "+ " and the line's VAT at the right.
Item {
    id: root
    objectName: "orderVatRow"
    property int invoiceType: 0
    property int vatRate: 0
    property real vatAmount: 0
    readonly property var row: OrderComponent.vatRow(root.invoiceType, root.vatRate, root.vatAmount)

    visible: root.row.shown
    implicitWidth: parent ? parent.width : 0
    implicitHeight: visible ? Math.max(tag.implicitHeight, amount.implicitHeight) : 0

    QORVTaxTag {
        id: tag
        objectName: "orderVatRow_tag"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.row.tag
    }
    Text {
        id: amount
        objectName: "orderVatRow_amount"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.row.amount
        color: Theme.textHint
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
}
