import QtQuick
import Qorv.Core

// The frame of a report figure or section: a white box with 8-radius corners, a thin light-grey
// border and a soft shadow in the primary colour, around one child.
Item {
    id: root
    objectName: "reportCard"
    default property alias content: holder.data
    property real padding: 0
    // False leaves only the content (a card inside another card's frame).
    property bool framed: true

    implicitWidth: holder.childrenRect.width + 2 * padding
    implicitHeight: holder.childrenRect.height + 2 * padding

    Rectangle {
        visible: root.framed
        anchors.fill: parent
        anchors.topMargin: 1
        anchors.bottomMargin: -2
        anchors.leftMargin: -1
        anchors.rightMargin: -1
        radius: 9
        color: Theme.appPrimaryColor
        opacity: 0.15
    }
    Rectangle {
        visible: root.framed
        anchors.fill: parent
        radius: 8
        color: "white"
        border.width: 1
        border.color: Theme.border
    }
    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: root.padding
    }
}
