import QtQuick

// A box whose two bottom corners are rounded 8 (buildContainer), transparent unless told: the
// bill detail's action bar sits in it. Qt 6.4 rounds all four corners of a rectangle, so a square
// strip covers the top two.
Item {
    id: root
    objectName: "orderBottomContainer"
    default property alias content: holder.data
    property color color: "transparent"
    readonly property real radius: 8

    implicitWidth: parent ? parent.width : 0
    implicitHeight: holder.childrenRect.height

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.color
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Math.min(parent.height, root.radius)
        color: root.color
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
