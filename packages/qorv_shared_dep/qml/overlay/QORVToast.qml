import QtQuick
import Qorv.Core

// A short message near the bottom of the window: white text on black.
Rectangle {
    id: root
    objectName: "toast"
    property string text
    function show(message, durationMs) {
        root.text = message
        root.visible = true
        timer.interval = durationMs > 0 ? durationMs : 2000
        timer.restart()
    }
    visible: false
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 64
    width: Math.min(label.implicitWidth + 32, parent.width - 32)
    height: label.implicitHeight + 16
    radius: height / 2
    color: Theme.exitToastBackground
    Text {
        id: label
        objectName: "toast_text"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.parent ? root.parent.width - 64 : implicitWidth)
        text: root.text
        color: Theme.exitToastTextColor
        font.family: Theme.fontFamily
        font.pixelSize: 14
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    Timer {
        id: timer
        objectName: "toast_timer"
        onTriggered: root.visible = false
    }
}
