import QtQuick
import Qorv.Core
import Qorv.ReceiptPayment

// The type tabs of the cash book, sharing the width: the selected one in blue with a short bar
// under it, the others grey; a name takes at most two lines.
Rectangle {
    id: root
    objectName: "receiptPaymentTabs"
    required property ReceiptPaymentCtrl controller
    implicitHeight: 50
    color: "white"

    Row {
        anchors.fill: parent
        Repeater {
            model: root.controller.tabs
            delegate: Item {
                id: tab
                required property int index
                required property var modelData
                readonly property bool selected: root.controller.tabIndex === tab.index
                objectName: "receiptPaymentPage_tab_" + tab.index
                width: parent.width / Math.max(1, root.controller.tabs.length)
                height: parent.height
                Text {
                    objectName: tab.objectName + "_name"
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: tab.modelData.name
                    color: tab.selected ? Theme.appPrimaryColor : Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Rectangle {
                    visible: tab.selected
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40
                    height: 2
                    color: Theme.appPrimaryColor
                }
                MouseArea {
                    objectName: tab.objectName + "_tap"
                    anchors.fill: parent
                    onClicked: {
                        Qt.inputMethod.hide()
                        root.controller.onTapTab(tab.index)
                    }
                }
            }
        }
    }
}
