pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Invoice

// The desktop's five tabs as stacked filter buttons on a white rounded box, each with its icon,
// selected (blue) while its status is the list's.
Rectangle {
    id: root
    objectName: "invoiceTabFilters"
    required property InvoicesCtrl controller
    implicitHeight: column.implicitHeight + 8
    radius: 8
    color: "white"

    Column {
        id: column
        x: 4
        y: 4
        width: root.width - 8
        Repeater {
            model: root.controller.tabs
            delegate: QORVFilterBtnWithIcon {
                id: tab
                required property int index
                required property var modelData
                objectName: "invoiceTabFilter_" + tab.index
                width: column.width
                text: Tr.t(tab.modelData.text)
                icon: Qt.resolvedUrl("icons/" + tab.modelData.icon + ".svg")
                isSelected: tab.modelData.status === root.controller.tabStatus
                onTap: root.controller.onTapTab(tab.index)
            }
        }
    }
}
