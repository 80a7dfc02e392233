import QtQuick
import Qorv.Core

// A flat text button of a dialog: the translated label in `color`, one line shrinking to fit.
Item {
    id: root
    property string label
    property color color: Theme.appPrimaryColor
    signal activated()
    implicitWidth: 120
    implicitHeight: 50
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: area.pressed ? 0.06 : 0
    }
    Text {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        text: root.label
        color: root.color
        font.family: Theme.fontFamily
        font.pixelSize: 18
        font.weight: Font.Medium
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.activated()
    }
}
