pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Bill

// The phone layout: the offline banner, the status tabs, the search bar and the list.
Rectangle {
    id: root
    objectName: "orderPageM"
    required property OrderViewCtrlImp controller
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        OrderAppBar {
            Layout.fillWidth: true
        }
        OrderListColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: root.controller
            showTabs: true
        }
    }
}
