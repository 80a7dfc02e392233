pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Bill

// The phone's status tabs, one per tab of the display configuration; it scrolls when they do not
// fit. A tap selects the tab's status; the selection follows the controller (the home screen's
// shortcut selects a tab too).
QQC2.TabBar {
    id: root
    objectName: "orderTabBar"
    required property OrderViewCtrlImp controller
    // The bar takes the width it is given: its tabs' widths follow that width, not the reverse.
    implicitWidth: 0

    function follow() {
        root.currentIndex = root.controller.selectedTabIndex
    }

    Component.onCompleted: root.follow()
    Connections {
        target: root.controller
        function onSelectionChanged() {
            root.follow()
        }
        function onTabsChanged() {
            root.follow()
        }
    }

    Repeater {
        model: root.controller.tabs
        delegate: QQC2.TabButton {
            id: tab
            required property int index
            required property var modelData
            objectName: "orderTab_" + tab.index
            text: tab.modelData.name
            // Whole names; they share the bar when they fit, else the bar scrolls.
            width: Math.max(tab.implicitWidth, root.width / Math.max(1, root.controller.tabs.length))
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.capitalization: Font.MixedCase
            onClicked: root.controller.selectTab(tab.modelData.status)
        }
    }
}
