import QtQuick
import Qorv.Core

// The small VAT tag of an order line: the text (not translated) in a thin blue border.
Rectangle {
    property string text
    implicitWidth: label.implicitWidth + 8
    implicitHeight: label.implicitHeight + 2
    radius: 4
    color: "transparent"
    border.width: 1
    border.color: Theme.tagBorder
    Text {
        id: label
        anchors.centerIn: parent
        text: parent.text
        color: Theme.textHint
        font.family: Theme.fontFamily
        font.pixelSize: 10
    }
}
