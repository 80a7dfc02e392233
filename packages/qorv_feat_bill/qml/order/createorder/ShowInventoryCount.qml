import QtQuick
import Qorv.Core

// The stock label of a product: "Còn: " and its stock, small, at the lower right of its box;
// only for a product that tracks its stock and has 0 or more in it.
Item {
    id: root
    objectName: "showInventoryCount"
    // The product (its inventoryTracking and inventoryCount).
    property var product: ({})
    // The grid's tile shows a negative stock too.
    property bool showNegative: false

    readonly property bool shown: root.product !== null && root.product !== undefined
                                  && root.product.inventoryTracking === true
                                  && (root.showNegative || root.product.inventoryCount >= 0)

    visible: root.shown
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: root.objectName + "_text"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: root.shown ? Tr.t("order_remain") + Currency.foreign(root.product.inventoryCount) : ""
        font.family: Theme.fontFamily
        font.pixelSize: 10
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignRight
    }
}
