import QtQuick
import QtQuick.Shapes

// A card cut into a ticket: a half-circle notch of `notchDiameter` in each side edge, its lower
// end `notchBottomOffset` above the bottom (half the height when not given), and a concave
// quarter circle of radius 15 at each corner. Children are drawn on the ticket.
Item {
    id: root
    objectName: "dolDurmaClipper"
    property real notchDiameter: 20
    // Negative: not given (the notches sit in the middle of the height).
    property real notchBottomOffset: -1
    property color color: "white"
    property color shadowColor: "transparent"
    readonly property real notchLowerY: height - (notchBottomOffset >= 0 ? notchBottomOffset : height / 2)
    readonly property real cornerRadius: 15

    // The outline, clockwise from the top-left corner.
    component TicketPath: ShapePath {
        id: p
        property real w: root.width
        property real h: root.height
        property real r: root.cornerRadius
        property real d: root.notchDiameter
        property real y2: root.notchLowerY
        strokeWidth: -1
        startX: p.r
        startY: 0
        PathLine { x: p.w - p.r; y: 0 }
        PathArc { x: p.w; y: p.r; radiusX: p.r; radiusY: p.r; direction: PathArc.Counterclockwise }
        PathLine { x: p.w; y: p.y2 - p.d }
        PathArc { x: p.w; y: p.y2; radiusX: p.d / 2; radiusY: p.d / 2; direction: PathArc.Counterclockwise }
        PathLine { x: p.w; y: p.h - p.r }
        PathArc { x: p.w - p.r; y: p.h; radiusX: p.r; radiusY: p.r; direction: PathArc.Counterclockwise }
        PathLine { x: p.r; y: p.h }
        PathArc { x: 0; y: p.h - p.r; radiusX: p.r; radiusY: p.r; direction: PathArc.Counterclockwise }
        PathLine { x: 0; y: p.y2 }
        PathArc { x: 0; y: p.y2 - p.d; radiusX: p.d / 2; radiusY: p.d / 2; direction: PathArc.Counterclockwise }
        PathLine { x: 0; y: p.r }
        PathArc { x: p.r; y: 0; radiusX: p.r; radiusY: p.r; direction: PathArc.Counterclockwise }
    }

    Shape {
        objectName: "dolDurmaClipper_shadow"
        visible: root.shadowColor.a > 0
        x: 0
        y: 2
        width: root.width
        height: root.height
        layer.enabled: true
        layer.samples: 4
        TicketPath {
            fillColor: root.shadowColor
        }
    }
    Shape {
        objectName: "dolDurmaClipper_shape"
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        TicketPath {
            fillColor: root.color
        }
    }
}
