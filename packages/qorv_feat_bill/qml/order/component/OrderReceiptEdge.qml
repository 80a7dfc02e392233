import QtQuick
import QtQuick.Shapes
import Qorv.Bill

// The receipt-edge strip (buildClipPath): white, as wide as its parent and 20 high, cut into ten
// rounded tabs along its lower edge.
Shape {
    id: root
    objectName: "orderReceiptEdge"
    implicitWidth: parent ? parent.width : 0
    implicitHeight: 20
    layer.enabled: true
    layer.samples: 4
    ShapePath {
        fillColor: "white"
        strokeWidth: -1
        PathSvg {
            path: OrderComponent.receiptEdgePath(root.width, root.height)
        }
    }
}
