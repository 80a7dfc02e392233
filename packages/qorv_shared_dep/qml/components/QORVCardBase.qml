import QtQuick
import Qorv.Core

// A card: background, a 1-wide border, rounded corners and, with `getShadow`, a soft shadow.
Item {
    id: root
    default property alias content: card.data
    property color backgroundColor: "white"
    property real radius: 8
    property color colorBorder: "white"
    property bool getShadow: true
    property color shadowColor: Theme.shadow

    implicitWidth: card.childrenRect.width
    implicitHeight: card.childrenRect.height

    Rectangle {
        visible: root.getShadow
        anchors.fill: parent
        anchors.margins: -1
        anchors.topMargin: 0
        anchors.bottomMargin: -2
        radius: root.radius + 1
        color: root.shadowColor
        opacity: 0.18
    }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: root.radius
        color: root.backgroundColor
        border.width: 1
        border.color: root.colorBorder
    }
}
