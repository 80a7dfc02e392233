import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// "/reportProfit" on a phone: the period's products with their quantity, revenue and profit,
// sortable by the three number columns (one at a time), and the totals row.
Rectangle {
    id: root
    objectName: "reportProfitPage"
    required property ProductProfitStatsController controller
    color: Theme.surfaceMuted

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QORVBackgroundAppBar {
            objectName: "reportProfitPage_appBar"
            Layout.fillWidth: true
            title: Tr.t("report_product_profit_stats_title")
        }
        Item {
            Layout.preferredHeight: 4
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: titleRow.implicitHeight + 16
            color: "white"
            HomeChartTitle {
                id: titleRow
                objectName: "reportProfitPage_title"
                anchors.fill: parent
                anchors.margins: 8
                simple: false
                title: "report_product_profit_stats_title_profit_by"
                filterController: ReportCharts.filterController()
                onTap: root.controller.reload()
            }
        }
        Item {
            Layout.preferredHeight: 4
        }
        Rectangle {
            objectName: "reportProfitPage_headers"
            Layout.fillWidth: true
            Layout.preferredHeight: headerRow.implicitHeight + 20
            color: Theme.surfaceAccent
            RowLayout {
                id: headerRow
                anchors.fill: parent
                anchors.margins: 10
                spacing: 4
                // A fixed count: the cells stay while their states change.
                Repeater {
                    model: 4
                    delegate: ProfitHeaderItem {
                        id: cell
                        required property int index
                        readonly property var modelData: root.controller.headers[cell.index] || ({})
                        objectName: "reportProfitHeader_" + cell.index
                        Layout.fillWidth: true
                        Layout.preferredWidth: cell.modelData.flex
                        title: cell.modelData.title
                        sort: cell.modelData.sort
                        alignment: cell.modelData.alignment
                        activeColor: root.controller.sortActiveColor
                        onTapped: root.controller.tapHeader(cell.index)
                    }
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            QQC2.BusyIndicator {
                objectName: "reportProfitPage_loading"
                anchors.centerIn: parent
                width: 32
                height: 32
                visible: root.controller.isLoading
                running: visible
            }
            Text {
                objectName: "reportProfitPage_empty"
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.topMargin: 20
                visible: !root.controller.isLoading && root.controller.rows.count === 0
                text: Tr.t("label_dataEmpty")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
            ListView {
                objectName: "reportProfitPage_list"
                anchors.fill: parent
                clip: true
                visible: !root.controller.isLoading && root.controller.rows.count > 0
                model: root.controller.rows
                delegate: Column {
                    id: line
                    required property var record
                    required property int index
                    width: ListView.view.width
                    ProductProfitItem {
                        objectName: "reportProfitRow_" + line.index
                        width: parent.width
                        line: line.record
                    }
                    Rectangle {
                        visible: line.index < root.controller.rows.count - 1
                        x: 10
                        width: parent.width - 20
                        height: 1
                        color: Theme.divider
                    }
                }
            }
        }
        Rectangle {
            objectName: "reportProfitPage_totalBand"
            visible: root.controller.hasTotal
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? total.implicitHeight + 8 : 0
            color: Theme.surfaceAccent
            ProductProfitItem {
                id: total
                objectName: "reportProfitTotal"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                line: root.controller.total
            }
        }
    }
}
