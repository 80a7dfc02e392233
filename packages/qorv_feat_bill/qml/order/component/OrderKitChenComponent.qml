import QtQuick
import Qorv.Bill

// The kitchen chip of a bill line (buildInfoProduct), for stores of business type 0 only: the
// line's progress (its row places it at its top right); a tap opens the line's kitchen detail.
// `line`: the bill line's map.
KitchenProgressChip {
    id: root
    objectName: "orderKitchenChip"
    property var line: ({})

    visible: OrderComponent.showsKitchenChip && root.progress.shown
    processedQuantity: root.line.processedQuantity !== undefined ? root.line.processedQuantity : 0
    deliveredQuantity: root.line.deliveredQuantity !== undefined ? root.line.deliveredQuantity : 0
    onTapped: OrderComponent.openInfomationProduct(root.line)
}
