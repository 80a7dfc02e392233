import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Report

// The tablet-and-desktop profit table: position, product, quantity, revenue and profit, the
// totals in the footer. A tap on a header sorts by it (ascending first, then alternating); the
// sorted column shows its arrow, the others their neutral mark.
Item {
    id: root
    objectName: "reportProfitTableHost"
    required property ProductProfitStatsController controller

    readonly property int sortColumn: root.controller.sortType === ProfitSort.None ? -1
        : (root.controller.sortType === ProfitSort.NameAsc || root.controller.sortType === ProfitSort.NameDesc) ? 0
        : (root.controller.sortType === ProfitSort.QuantityAsc || root.controller.sortType === ProfitSort.QuantityDesc) ? 1
        : (root.controller.sortType === ProfitSort.RevenueAsc || root.controller.sortType === ProfitSort.RevenueDesc) ? 2 : 3
    readonly property bool ascending: root.controller.sortType === ProfitSort.NameAsc
        || root.controller.sortType === ProfitSort.QuantityAsc || root.controller.sortType === ProfitSort.RevenueAsc
        || root.controller.sortType === ProfitSort.ProfitAsc
    readonly property var total: root.controller.wideTotal

    QQC2.BusyIndicator {
        objectName: "reportProfitTable_loading"
        anchors.centerIn: parent
        width: 44
        height: 44
        visible: root.controller.isLoading
        running: visible
    }
    Text {
        objectName: "reportProfitTable_empty"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 16
        visible: !root.controller.isLoading && root.controller.wideRows.count === 0
        text: Tr.t("label_dataEmpty")
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }
    ReportTable {
        objectName: "reportProfitTable"
        anchors.fill: parent
        visible: !root.controller.isLoading && root.controller.wideRows.count > 0
        showFooter: true
        rows: root.controller.wideTableRows
        columns: [
            { title: Tr.t("report_product_profit_stats_no"), footer: root.total.no || "", flex: 2,
              alignment: Qt.AlignHCenter },
            { title: Tr.t("report_product_profit_stats_title_product"), footer: "", flex: 3, alignment: Qt.AlignLeft,
              onTap: () => root.controller.tapWideColumn(ProfitSort.Product), trailing: markProduct },
            { title: Tr.t("report_product_profit_stats_title_full_quantity"), footer: root.total.quantity || "",
              flex: 3, alignment: Qt.AlignLeft, onTap: () => root.controller.tapWideColumn(ProfitSort.Quantity),
              trailing: markQuantity },
            { title: Tr.t("report_product_profit_stats_title_revenue"), footer: root.total.revenue || "", flex: 3,
              alignment: Qt.AlignLeft, onTap: () => root.controller.tapWideColumn(ProfitSort.Revenue),
              trailing: markRevenue },
            { title: Tr.t("report_product_profit_stats_title_profit"), footer: root.total.profit || "", flex: 3,
              alignment: Qt.AlignLeft, onTap: () => root.controller.tapWideColumn(ProfitSort.Profit),
              trailing: markProfit }
        ]
        body: Component {
            ListView {
                id: list
                objectName: "reportProfitTable_list"
                clip: true
                model: root.controller.wideTableRows
                delegate: Column {
                    id: line
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    TableRowItem {
                        objectName: "reportProfitWRow_" + line.index
                        width: parent.width
                        row: line.modelData
                        columns: [{ flex: 2, alignment: Qt.AlignHCenter }, { flex: 3, alignment: Qt.AlignLeft },
                                  { flex: 3, alignment: Qt.AlignLeft }, { flex: 3, alignment: Qt.AlignLeft },
                                  { flex: 3, alignment: Qt.AlignLeft }]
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

    Component {
        id: markProduct
        ProfitSortMark {
            objectName: "reportProfitTable_mark_0"
            sorted: root.sortColumn === 0
            ascending: root.ascending
            byName: true
        }
    }
    Component {
        id: markQuantity
        ProfitSortMark {
            objectName: "reportProfitTable_mark_1"
            sorted: root.sortColumn === 1
            ascending: root.ascending
        }
    }
    Component {
        id: markRevenue
        ProfitSortMark {
            objectName: "reportProfitTable_mark_2"
            sorted: root.sortColumn === 2
            ascending: root.ascending
        }
    }
    Component {
        id: markProfit
        ProfitSortMark {
            objectName: "reportProfitTable_mark_3"
            sorted: root.sortColumn === 3
            ascending: root.ascending
        }
    }
}
