pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Invoice

// The phone's five tabs on a white strip, scrolling sideways when they do not fit; the chosen
// one is blue and underlined. A tap selects the tab; the selection follows the controller.
Rectangle {
    id: root
    objectName: "invoiceTabBar"
    required property InvoicesCtrl controller
    implicitHeight: 44
    color: "white"

    ListView {
        id: tabs
        anchors.fill: parent
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        currentIndex: root.controller.tabIndex
        model: root.controller.tabs
        delegate: Item {
            id: tab
            required property int index
            required property var modelData
            readonly property bool chosen: tab.index === root.controller.tabIndex
            objectName: "invoiceTab_" + tab.index
            property alias text: label.text
            width: Math.max(label.implicitWidth + 32, root.width / 4)
            height: tabs.height
            Text {
                id: label
                anchors.centerIn: parent
                text: Tr.t(tab.modelData.text)
                color: tab.chosen ? Theme.appPrimaryColor : Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: tab.chosen ? Font.DemiBold : Font.Normal
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2
                visible: tab.chosen
                color: Theme.appPrimaryColor
            }
            MouseArea {
                objectName: "invoiceTab_" + tab.index + "_tap"
                anchors.fill: parent
                onClicked: root.controller.onTapTab(tab.index)
            }
        }
    }
}
