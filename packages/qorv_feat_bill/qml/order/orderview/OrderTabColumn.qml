pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The wide layout's status tabs, one under the other in a white box: each with the icon of its
// status, blue while selected; a tap selects the tab's status.
Rectangle {
    id: root
    objectName: "orderTabColumn"
    required property OrderViewCtrlImp controller

    /// The icon of a tab by its status (null: every status).
    function iconOf(status) {
        if (status === null || status === undefined)
            return Qt.resolvedUrl("icons/clear_all.svg")
        switch (status) {
        case 0: return Qt.resolvedUrl("icons/hourglass.svg")
        case 1: return Qt.resolvedUrl("icons/done.svg")
        case 2: return Qt.resolvedUrl("icons/block.svg")
        default: return Qt.resolvedUrl("icons/clear_all.svg")
        }
    }

    color: "white"
    radius: 8
    implicitHeight: tabs.implicitHeight

    Column {
        id: tabs
        width: parent.width
        Repeater {
            model: root.controller.tabs
            delegate: Column {
                id: tab
                required property int index
                required property var modelData
                width: tabs.width
                QORVDivider {
                    visible: tab.index > 0
                    width: parent.width
                }
                QORVFilterBtnWithIcon {
                    objectName: "orderTabW_" + tab.index
                    width: parent.width
                    text: tab.modelData.name
                    icon: root.iconOf(tab.modelData.status)
                    isSelected: tab.index === root.controller.selectedTabIndex
                    onTap: root.controller.selectTab(tab.modelData.status)
                }
            }
        }
    }
}
