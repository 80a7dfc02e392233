import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// A chip of the form: the trimmed text in blue on a pale blue rounded box with a blue border and
// a small cross at its right. A tap on the chip runs `tapped`; a tap on the cross runs `removed`
// (or `tapped` when the chip offers no removal).
Rectangle {
    id: root
    objectName: "productChip"
    property string text
    property bool removable: true
    signal tapped()
    signal removed()

    implicitWidth: row.implicitWidth + 16
    implicitHeight: 28
    radius: 14
    color: Theme.surfaceAccentSoft
    border.color: Theme.appPrimaryColor
    border.width: 1

    MouseArea {
        objectName: root.objectName + "_tap"
        anchors.fill: parent
        onClicked: root.tapped()
    }
    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Text {
            objectName: root.objectName + "_text"
            text: root.text.trim()
            color: Theme.appPrimaryColor
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
        Item {
            implicitWidth: 16
            implicitHeight: 16
            QORVIcon {
                anchors.centerIn: parent
                glyph: "close"
                size: 14
                color: Theme.appPrimaryColor
            }
            MouseArea {
                objectName: root.objectName + "_remove"
                anchors.fill: parent
                anchors.margins: -6
                onClicked: root.removable ? root.removed() : root.tapped()
            }
        }
    }
}
