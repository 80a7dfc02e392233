import QtQuick
import Qorv.Core
import Qorv.Shared

// A large blue shortcut button: a 30-pixel white icon above a white bold title; tap guarded.
QORVContainerBorder {
    id: root
    property url icon
    property string title

    implicitHeight: 84
    radius: 12
    color: Theme.appPrimaryColor
    isNoBorder: true
    tappable: true
    guarded: true

    Column {
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 6
        QORVIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            source: root.icon
            color: "white"
            size: 30
        }
        Text {
            width: parent.width
            text: Tr.t(root.title)
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }
}
