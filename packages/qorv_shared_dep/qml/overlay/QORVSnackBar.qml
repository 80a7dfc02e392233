import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The snack bar at the bottom left, as wide as the window: grey when the request says nothing
// of success, green for a success, translucent red for a failure; at most two lines and a cross
// that closes it at once. A new one takes the place of the one shown.
Rectangle {
    id: root
    objectName: "snackBar"
    property var success: undefined
    property string text
    property int durationMs: 2000
    readonly property bool neutral: success !== true && success !== false
    readonly property color inkColor: neutral ? "black" : "white"

    function show(request) {
        root.text = request.text
        root.success = request.success
        root.durationMs = request.durationMs > 0 ? request.durationMs : 2000
        root.visible = true
        timer.restart()
    }
    function hide() {
        timer.stop()
        root.visible = false
    }

    visible: false
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: row.implicitHeight + 8
    color: neutral ? Theme.scaffoldBackgroundColor : success ? Theme.success : Theme.errorSoft

    Timer {
        id: timer
        objectName: "snackBar_timer"
        interval: root.durationMs
        onTriggered: root.visible = false
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        spacing: 8
        Text {
            objectName: "snackBar_text"
            Layout.fillWidth: true
            text: root.text
            color: root.inkColor
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
        Item {
            objectName: "snackBar_close"
            implicitWidth: 32
            implicitHeight: 32
            QORVIcon {
                anchors.centerIn: parent
                glyph: "close"
                color: root.inkColor
                size: 18
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.hide()
            }
        }
    }
}
