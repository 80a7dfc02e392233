pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core

// The loading placeholder of lists: ten rows of white bars (one full-width bar over two side by
// side) separated by 15 of space, with a light shimmer sweeping across them.
Item {
    id: root
    objectName: "shimmerLoading"
    property color baseColor: Theme.controlInactive
    property color highlightColor: Theme.surfaceMuted
    property real phase: 0

    implicitWidth: parent ? parent.width : 360
    implicitHeight: parent ? parent.height : 600
    clip: true

    NumberAnimation on phase {
        from: -0.3
        to: 1.3
        duration: 1500
        loops: Animation.Infinite
        running: root.visible
    }

    component Bar: Rectangle {
        radius: 10
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: Math.max(0, Math.min(1, root.phase - 0.3)); color: root.baseColor }
            GradientStop { position: Math.max(0, Math.min(1, root.phase)); color: root.highlightColor }
            GradientStop { position: Math.max(0, Math.min(1, root.phase + 0.3)); color: root.baseColor }
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 15
        Repeater {
            model: 10
            delegate: Column {
                width: parent.width
                spacing: 10
                Bar {
                    width: parent.width
                    height: 24
                }
                Row {
                    width: parent.width
                    spacing: 30
                    Bar {
                        width: (parent.width - 30) / 2
                        height: 16
                    }
                    Bar {
                        width: (parent.width - 30) / 2
                        height: 16
                    }
                }
            }
        }
    }
}
