import QtQuick
import QtQuick.Shapes
import Qorv.Core
import Qorv.Voucher

// The coupon outline of a simple-voucher card: a half-circle notch of `notch` across in the top
// and the bottom edge, ending `position` from the right edge (the middle when not given), and four
// bites in each side edge, filled with `color`. Children are drawn on the coupon.
Item {
    id: root
    objectName: "cuponClipper"
    default property alias content: inner.data
    property real notch: 12
    // Negative: not given.
    property real position: -1
    property color color: Theme.dialogColor
    readonly property string outline: VoucherComponent.cuponPath(root.width, root.height, root.notch, root.position)

    Shape {
        objectName: "cuponClipper_shape"
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            fillColor: root.color
            strokeColor: Theme.border
            strokeWidth: 1
            PathSvg { path: root.outline }
        }
    }
    Item {
        id: inner
        anchors.fill: parent
    }
}
