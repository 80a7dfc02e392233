pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import Qorv.Core
import Qorv.Invoice

// The phone's five tabs, scrolling sideways when they do not fit; a tap selects the tab, and the
// selection follows the controller.
QQC2.TabBar {
    id: root
    objectName: "invoiceTabBar"
    required property InvoicesCtrl controller
    implicitWidth: 0
    currentIndex: root.controller.tabIndex

    Repeater {
        model: root.controller.tabs
        delegate: QQC2.TabButton {
            id: tab
            required property int index
            required property var modelData
            objectName: "invoiceTab_" + tab.index
            text: Tr.t(tab.modelData.text)
            width: Math.max(tab.implicitWidth, root.width / 5)
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.capitalization: Font.MixedCase
            onClicked: root.controller.onTapTab(tab.index)
        }
    }
}
