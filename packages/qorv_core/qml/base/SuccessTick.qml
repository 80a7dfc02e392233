import QtQuick
import QtQuick.Shapes
import Qorv.Core

// A check circle in light-green accent, the tick cut out of it.
Item {
    id: root
    property color color: Theme.successTick
    implicitWidth: 96
    implicitHeight: 96
    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeWidth: -1
            fillColor: root.color
            startX: root.width / 2
            startY: 0
            PathArc { x: root.width / 2; y: root.height; radiusX: root.width / 2; radiusY: root.height / 2 }
            PathArc { x: root.width / 2; y: 0; radiusX: root.width / 2; radiusY: root.height / 2 }
        }
        ShapePath {
            strokeColor: Theme.successTickStroke
            strokeWidth: Math.max(2, root.width / 11)
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: root.width * 0.28
            startY: root.height * 0.52
            PathLine { x: root.width * 0.44; y: root.height * 0.67 }
            PathLine { x: root.width * 0.73; y: root.height * 0.37 }
        }
    }
}
