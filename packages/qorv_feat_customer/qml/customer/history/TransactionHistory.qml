pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Customer

// The card history of the customer `customerId`, the detail's third tab: two equal buttons,
// "Lịch sử tích điểm" and "Lịch sử chi tiêu" (the selected one's text blue), then the list shown
// with pull-down refresh and pull-up load-more. A tap on a button shows its list from page 0,
// also the one already shown. The controller is the customer's own (CustomerHistoryPanes); give
// `holder`, the RouteEntry of the screen, so it closes with that screen.
Item {
    id: root
    objectName: "transactionHistory"
    required property var customerId
    property var holder: null
    property TabHistoryCtrl controller: CustomerHistoryPanes.historyController(root.customerId, root.holder)

    Component.onDestruction: CustomerHistoryPanes.release(root.customerId)

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 8
            spacing: 8
            Repeater {
                model: ["customerDetail_historyPoint", "customerDetail_historyMoney"]
                delegate: Rectangle {
                    id: button
                    required property int index
                    required property string modelData
                    objectName: "transactionHistory_list_" + button.index
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    radius: 8
                    color: "white"
                    border.width: 1
                    border.color: Theme.border
                    Text {
                        objectName: button.objectName + "_text"
                        anchors.centerIn: parent
                        text: Tr.t(button.modelData)
                        color: root.controller && root.controller.indexTab === button.index
                               ? Theme.appPrimaryColor : Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.bold: true
                    }
                    MouseArea {
                        objectName: button.objectName + "_tap"
                        anchors.fill: parent
                        onClicked: root.controller.onTapList(button.index)
                    }
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            QORVSmartRefresher {
                objectName: "transactionHistory_refresher"
                anchors.fill: parent
                enablePullUp: true
                refreshing: root.controller ? root.controller.isRefreshing : false
                loadingMore: root.controller ? root.controller.isLoadingMore : false
                onRefresh: root.controller.onRefresh()
                onLoadMore: root.controller.onLoadMore()

                ListView {
                    id: list
                    objectName: "transactionHistory_view"
                    anchors.fill: parent
                    clip: true
                    spacing: 8
                    boundsBehavior: Flickable.DragOverBounds
                    model: root.controller ? root.controller.histories : null
                    delegate: Item {
                        id: cell
                        required property int index
                        required property var record
                        width: list.width
                        height: row.implicitHeight
                        HistoryRow {
                            id: row
                            objectName: "transactionHistory_row_" + cell.index
                            x: 8
                            width: cell.width - 16
                            height: implicitHeight
                            record: cell.record
                            typeText: root.controller.typeText(cell.record)
                            valueText: root.controller.valueText(cell.record, root.controller.indexTab)
                            valueTone: root.controller.valueTone(cell.record)
                        }
                    }
                }
            }
            QQC2.BusyIndicator {
                objectName: "transactionHistory_loading"
                anchors.centerIn: parent
                width: 24
                height: 24
                padding: 0
                visible: running
                running: root.controller !== null && root.controller.isLoading && list.count === 0
            }
        }
    }
}
