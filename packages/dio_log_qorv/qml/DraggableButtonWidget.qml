import QtQuick
import Qorv.DioLog
import Qorv.Core

// The floating "Show log" button: a red circle that the user drags anywhere over the window; it
// stays on the screen (DioLogOverlay.clampPosition) and its tap opens the log list.
Item {
    id: root
    objectName: "debugButton"

    property string text: "Show log"
    property real buttonSize: 66
    // The top-left corner from the window's top-left corner.
    property real leftPos: 30
    property real topPos: 100

    readonly property real screenWidth: parent ? parent.width : 0
    readonly property real screenHeight: parent ? parent.height : 0

    function keepOnScreen() {
        if (root.screenWidth <= 0 || root.screenHeight <= 0)
            return // not over a window yet
        const p = DioLogOverlay.clampPosition(root.leftPos, root.topPos, root.screenWidth, root.screenHeight)
        root.leftPos = p.x
        root.topPos = p.y
    }

    x: root.leftPos
    y: root.topPos
    width: root.buttonSize
    height: root.buttonSize
    onScreenWidthChanged: keepOnScreen()
    onScreenHeightChanged: keepOnScreen()
    Component.onCompleted: keepOnScreen()

    Rectangle {
        anchors.fill: parent
        radius: root.buttonSize / 2
        color: Theme.debugAction
        Text {
            anchors.centerIn: parent
            text: root.text
            color: "white"
            font.pixelSize: 14
            font.weight: Font.Normal
        }
    }

    MouseArea {
        id: drag
        objectName: "debugButton_area"
        anchors.fill: parent
        property point last
        property bool moved: false
        onPressed: (mouse) => {
            drag.last = mapToItem(null, mouse.x, mouse.y)
            drag.moved = false
        }
        onPositionChanged: (mouse) => {
            const p = mapToItem(null, mouse.x, mouse.y)
            const dx = p.x - drag.last.x
            const dy = p.y - drag.last.y
            if (Math.abs(dx) + Math.abs(dy) > 0)
                drag.moved = true
            drag.last = p
            root.leftPos += dx
            root.topPos += dy
            root.keepOnScreen()
        }
        onClicked: {
            if (!drag.moved)
                DioLogOverlay.openList()
        }
    }
}
