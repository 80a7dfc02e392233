import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// The tablet-and-desktop inventory tab: the title (a tap loads again), the stock value and the
// quantity on hand, and the products page by page in a table (pull down for the first page
// again, pull up for the next).
QORVCardBase {
    id: root
    objectName: "reportInventoryW"
    required property InventoryCommonStatsController controller

    readonly property var columns: [
        { title: Tr.t("report_inventory_common_stats_no"), flex: 1, alignment: Qt.AlignHCenter },
        { title: Tr.t("report_inventory_common_stats_product_code"), flex: 2, alignment: Qt.AlignLeft },
        { title: Tr.t("report_inventory_common_stats_product_name"), flex: 4, alignment: Qt.AlignLeft },
        { title: Tr.t("report_inventory_common_stats_product_onHand"), flex: 3, alignment: Qt.AlignLeft },
        { title: Tr.t("report_inventory_common_stats_product_value"), flex: 3, alignment: Qt.AlignLeft }
    ]

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Text {
            objectName: "reportInventoryW_title"
            text: Tr.t("report_inventory_common_stats_title").toUpperCase()
            color: Theme.primaryDark
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.bold: true
            TapHandler {
                objectName: "reportInventoryW_titleTap"
                onTapped: root.controller.reload()
            }
        }
        QQC2.BusyIndicator {
            objectName: "reportInventoryW_loading"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            visible: root.controller.isLoading
            running: visible
        }
        ReportCardDouble {
            objectName: "reportInventoryW_figures"
            visible: !root.controller.isLoading
            Layout.fillWidth: true
            firstIcon: QORVAssets.url("packages/qorv_assets/icons/icon_svg/ph_warehouse-fill.svg")
            firstValue: root.controller.hasData ? root.controller.valueShort : ""
            firstLabel: "report_inventory_common_stats_summary_value_title"
            firstTooltip: root.controller.hasData ? root.controller.valueFull : ""
            secondIcon: QORVAssets.products
            secondValue: root.controller.hasData ? root.controller.onHandShort : ""
            secondLabel: "report_inventory_common_stats_summary_quantity_title"
            secondTooltip: root.controller.hasData ? root.controller.onHandFull : ""
        }
        ReportTable {
            objectName: "reportInventoryTable"
            visible: !root.controller.isLoading
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: root.columns
            rows: root.controller.tableRows
            body: Component {
                QORVSmartRefresher {
                    objectName: "reportInventoryW_refresher"
                    enablePullUp: true
                    refreshing: root.controller.refreshing
                    loadingMore: root.controller.loadingMore
                    onRefresh: root.controller.onRefresh()
                    onLoadMore: root.controller.onLoadMore()
                    ListView {
                        objectName: "reportInventoryW_list"
                        anchors.fill: parent
                        clip: true
                        model: root.controller.tableRows
                        delegate: Column {
                            id: line
                            required property var modelData
                            required property int index
                            width: ListView.view.width
                            TableRowItem {
                                objectName: "reportInventoryWRow_" + line.index
                                width: parent.width
                                row: line.modelData
                                columns: root.columns
                            }
                            Rectangle {
                                width: parent.width
                                height: 1
                                color: Theme.divider
                            }
                        }
                    }
                }
            }
        }
    }
}
