pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Customer

// The phone's tabs of the customer list, one per tab of the controller, scrolling when they do
// not fit; a tap selects the tab's index, and the selection follows the controller.
QQC2.TabBar {
    id: root
    objectName: "customerTabBar"
    required property CustomerCtrl controller
    implicitWidth: 0
    currentIndex: root.controller.indexTab

    Repeater {
        model: root.controller.tabs
        delegate: QQC2.TabButton {
            id: tab
            required property int index
            required property var modelData
            objectName: "customerTab_" + tab.index
            text: tab.modelData.name
            width: Math.max(tab.implicitWidth, root.width / Math.max(1, root.controller.tabs.length))
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.capitalization: Font.MixedCase
            onClicked: root.controller.onTapTab(tab.index)
        }
    }
}
