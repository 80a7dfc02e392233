import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// The phone inventory tab: the stock value and quantity on hand, then the products page by page
// (pull down to reload the first page, pull up for the next).
Item {
    id: root
    objectName: "reportInventoryPage"
    required property InventoryCommonStatsController controller

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 12
        anchors.rightMargin: 12
        anchors.leftMargin: 12
        spacing: 12

        QORVCardBase {
            objectName: "reportInventory_summary"
            Layout.fillWidth: true
            Layout.preferredHeight: figures.implicitHeight + 24
            RowLayout {
                id: figures
                anchors.fill: parent
                anchors.margins: 12
                InventoryFigure {
                    objectName: "reportInventory_value"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    title: Tr.t("report_inventory_common_stats_summary_value_title")
                    value: root.controller.valueShort
                    fullValue: root.controller.valueFull
                    valueColor: root.controller.valueColor
                }
                InventoryFigure {
                    objectName: "reportInventory_onHand"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    title: Tr.t("report_inventory_common_stats_summary_quantity_title")
                    value: root.controller.onHandShort
                    fullValue: root.controller.onHandFull
                    valueColor: root.controller.onHandColor
                }
            }
        }
        QORVSmartRefresher {
            objectName: "reportInventory_refresher"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Nothing at all until the first answer.
            visible: root.controller.hasData
            enablePullUp: true
            refreshing: root.controller.refreshing
            loadingMore: root.controller.loadingMore
            onRefresh: root.controller.onRefresh()
            onLoadMore: root.controller.onLoadMore()
            ListView {
                objectName: "reportInventory_list"
                anchors.fill: parent
                clip: true
                model: root.controller.items
                delegate: Column {
                    id: line
                    required property var record
                    required property int index
                    width: ListView.view.width
                    InventoryCommonStatsItem {
                        objectName: "reportInventoryRow_" + line.index
                        width: parent.width
                        line: line.record
                        valueColor: root.controller.rowValueColor
                    }
                    Item {
                        width: 1
                        height: 8
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Theme.divider
                    }
                    Item {
                        width: 1
                        height: 8
                    }
                }
            }
        }
    }
}
