import QtQuick
import Qorv.Core
import Qorv.Invoice

// A status badge: the translated text centred, small and medium weight, on a box with corners of
// radius 4, 25 high and 50 + 5 per character wide.
Rectangle {
    id: root
    property var badge: ({})
    readonly property string shown: root.badge.key ? Tr.t(root.badge.key) : ""
    implicitWidth: 50 + 5 * root.shown.length
    implicitHeight: 25
    radius: 4
    color: root.badge.color || "transparent"

    Text {
        objectName: root.objectName + "_text"
        anchors.centerIn: parent
        text: root.shown
        color: root.badge.textColor || "white"
        opacity: root.badge.textOpacity === undefined ? 1 : root.badge.textOpacity
        font.family: Theme.fontFamily
        font.pixelSize: 10
        font.weight: Font.Medium
    }
}
