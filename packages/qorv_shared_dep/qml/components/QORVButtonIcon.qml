import QtQuick
import Qorv.Shared
import Qorv.Core

// A round-cornered box of `color` holding `child` or, without one, the icon (buildButtonIcon);
// `padding` on every side; placed in its height by `alignment` (top, centre or bottom). The tap
// goes through the tap guard.
QORVBaseOnAction {
    id: root
    objectName: "buttonIcon"
    property color color: "white"
    property string glyph
    property url icon
    property Component child: null
    property color iconColor: Theme.textHint
    property int alignment: Qt.AlignVCenter
    property real padding: 8
    property real radius: 30
    property int sizeIcon: 20

    implicitWidth: box.width
    implicitHeight: box.height

    Rectangle {
        id: box
        width: (host.item ? host.implicitWidth : root.sizeIcon) + 2 * root.padding
        height: (host.item ? host.implicitHeight : root.sizeIcon) + 2 * root.padding
        y: root.alignment & Qt.AlignTop ? 0
           : root.alignment & Qt.AlignBottom ? root.height - height : (root.height - height) / 2
        radius: root.radius
        color: root.color
        ComponentHost {
            id: host
            anchors.centerIn: parent
            component: root.child
        }
        QORVIcon {
            anchors.centerIn: parent
            visible: !host.item
            glyph: root.glyph
            source: root.glyph.length > 0 ? QORVAssets.icon(root.glyph) : root.icon
            color: root.iconColor
            size: root.sizeIcon
        }
    }
}
