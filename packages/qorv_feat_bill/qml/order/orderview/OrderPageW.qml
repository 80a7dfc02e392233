pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The tablet-and-desktop layout, aligned to the top: the status tabs, the list with its "Xem
// thêm" pill, and the bill the list selected (a hint while none is).
Rectangle {
    id: root
    objectName: "orderPageW"
    required property OrderViewCtrlImp controller
    readonly property var detailArgument: root.controller.detailArgument
    color: Theme.scaffoldBackgroundColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        OrderAppBar {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            spacing: 12

            Item {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                OrderTabColumn {
                    width: parent.width
                    controller: root.controller
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                Layout.fillHeight: true
                OrderListColumn {
                    id: listColumn
                    anchors.fill: parent
                    controller: root.controller
                }
                QORVViewMorePage {
                    objectName: "orderPage_viewMore"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.rightMargin: 8
                    anchors.bottomMargin: 8
                    flickable: listColumn.flickable
                    wanted: !root.controller.noMoreData
                }
            }
            Rectangle {
                objectName: "orderPage_detailPane"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                Layout.fillHeight: true
                radius: 8
                color: "white"
                clip: true
                Text {
                    objectName: "orderPage_detailEmpty"
                    visible: !(root.detailArgument.billId > 0)
                    anchors.centerIn: parent
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: Tr.t("bills_clickOrderToSeeDetail")
                    color: Theme.textDefault
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                }
                // Made again for every bill chosen.
                Repeater {
                    model: root.detailArgument.billId > 0 ? [root.detailArgument] : []
                    delegate: OrderDetailPage {
                        required property var modelData
                        width: parent ? parent.width : 0
                        height: parent ? parent.height : 0
                        argument: modelData
                        showAppBar: false
                    }
                }
            }
        }
    }
}
