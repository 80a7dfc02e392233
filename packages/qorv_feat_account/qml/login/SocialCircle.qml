import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Account

// A round contact button of the phone login page: opens its link (a translation entry whose
// value is an installation setting) when the system can open it.
Column {
    id: root
    property url icon
    property string label
    property string link
    spacing: 4

    LoginLinks {
        id: links
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 44
        height: 44
        radius: 22
        color: area.pressed ? Theme.surfaceAccentPressed : Theme.surfaceAccentSoft
        QORVIcon {
            anchors.centerIn: parent
            source: root.icon
            color: Theme.appPrimaryColor
            size: 22
        }
        MouseArea {
            id: area
            objectName: root.objectName + "_area"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: links.open(root.link)
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: Tr.t(root.label)
        color: Theme.textBody
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
}
