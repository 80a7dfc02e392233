pragma ComponentBehavior: Bound
import QtQuick
import Tillora.App
import Qorv.Core

// The fixed bottom navigation bar: every label always visible, white, the selected tab in the
// brand blue and the others grey.
Rectangle {
    id: root
    objectName: "frameBottomBar"
    required property FrameTabModel tabs
    required property int currentIndex
    signal tapped(int index)

    implicitHeight: 60
    color: "white"

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: Theme.outline
    }

    Row {
        anchors.fill: parent
        anchors.topMargin: 1
        Repeater {
            model: root.tabs
            delegate: Item {
                id: cell
                required property int index
                required property string key
                required property string label
                required property string icon
                required property string badge
                width: root.width / Math.max(1, root.tabs.count)
                height: parent.height
                FrameTabButton {
                    objectName: "frameTab_" + cell.key
                    anchors.fill: parent
                    tabLabel: cell.label
                    tabIcon: cell.icon
                    badgeText: cell.badge
                    selected: cell.index === root.currentIndex
                    onClicked: root.tapped(cell.index)
                }
            }
        }
    }
}
