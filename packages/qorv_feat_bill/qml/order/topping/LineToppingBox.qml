import QtQuick
import Qorv.Core

// The toppings of a line in one text ("x2 Trân châu - x1 Thạch"), in a pale-blue box; nothing
// when the line has none.
Rectangle {
    id: root
    property string text

    visible: root.text.length > 0
    implicitWidth: parent ? parent.width : 200
    implicitHeight: visible ? label.implicitHeight + 12 : 0
    radius: 6
    color: Theme.bannerSurface

    Text {
        id: label
        objectName: root.objectName + "_text"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 8
        text: root.text
        color: Theme.textDefault
        font.family: Theme.fontFamily
        font.pixelSize: 13
        wrapMode: Text.Wrap
    }
}
