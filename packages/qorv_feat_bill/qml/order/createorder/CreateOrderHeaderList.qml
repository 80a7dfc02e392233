import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// A section heading of the selling screens: the icon, the translated text in bold at the small
// size filling the row, and an optional icon at the right.
Item {
    id: root
    objectName: "createOrderHeaderList"
    property url icon
    property string text
    property color iconColor: Theme.appPrimaryColor
    property url iconRight
    property color iconRightColor: Theme.textHint
    property real padding: 8
    property bool capitals: false

    implicitWidth: parent ? parent.width : 320
    implicitHeight: row.implicitHeight + 2 * padding

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: root.padding
        spacing: 8
        QORVIcon {
            source: root.icon
            color: root.iconColor
            size: 20
        }
        Text {
            objectName: root.objectName + "_text"
            Layout.fillWidth: true
            text: root.capitals ? Tr.t(root.text).toUpperCase() : Tr.t(root.text)
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Bold
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
        }
        QORVIcon {
            visible: root.iconRight.toString().length > 0
            source: root.iconRight
            color: root.iconRightColor
            size: 20
        }
    }
}
