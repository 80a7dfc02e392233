import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Shared

// One item of the bottom bar: a 24-pixel icon, with the red unread badge when `badgeText` is
// not empty, above the translated label.
QQC2.AbstractButton {
    id: root
    property string tabLabel
    property string tabIcon
    property string badgeText
    property bool selected: false
    readonly property color tone: root.selected ? Theme.appPrimaryColor : Theme.textInactive

    focusPolicy: Qt.NoFocus
    background: Rectangle {
        color: root.down ? Theme.tabPressed : "white"
    }
    contentItem: Item {
        Column {
            anchors.centerIn: parent
            spacing: 2
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 24
                height: 24
                QORVIcon {
                    anchors.fill: parent
                    glyph: root.tabIcon
                    color: root.tone
                    size: 24
                }
                Rectangle {
                    objectName: root.objectName + "_badge"
                    visible: root.badgeText !== ""
                    x: parent.width - width / 2 - 2
                    y: -5
                    height: 18
                    width: Math.max(height, badgeLabel.implicitWidth + 8)
                    radius: height / 2
                    color: Theme.error
                    border.color: "white"
                    border.width: 1.5
                    Text {
                        id: badgeLabel
                        objectName: root.objectName + "_badgeText"
                        anchors.centerIn: parent
                        text: root.badgeText
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                    }
                }
            }
            Text {
                objectName: root.objectName + "_label"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, root.width - 4)
                text: Tr.t(root.tabLabel)
                color: root.tone
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: root.selected ? Font.DemiBold : Font.Normal
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
