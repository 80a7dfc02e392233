import QtQuick
import QtQuick.Shapes
import Qorv.Core
import Qorv.Bill

// A coupon card (buildVoucher): the outline of a coupon ticket, with a cut of `gap` width ending
// `position` from the right edge (the middle when not given) and four holes in each side edge,
// in `color`, raised by `elevation`. Children are drawn on the card.
Item {
    id: root
    objectName: "cuponClipper"
    default property alias content: inner.data
    property real gap: 16
    // Negative: not given.
    property real position: -1
    property color color: "white"
    property real elevation: 0
    readonly property string outline: OrderComponent.cuponPath(root.width, root.height, root.gap, root.position)

    Shape {
        objectName: "cuponClipper_shadow"
        visible: root.elevation > 0
        x: 0
        y: root.elevation
        width: root.width
        height: root.height
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            fillColor: Theme.shadowSoft
            strokeWidth: -1
            PathSvg { path: root.outline }
        }
    }
    Shape {
        objectName: "cuponClipper_shape"
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            fillColor: root.color
            strokeWidth: -1
            PathSvg { path: root.outline }
        }
    }
    Item {
        id: inner
        anchors.fill: parent
    }
}
