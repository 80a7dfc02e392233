import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// "/reportProfit" on a tablet or desktop: the period (a preset, or the from and to days) and the
// profit table of the period, sortable by any column.
Rectangle {
    id: root
    objectName: "reportProfitW"
    required property ProductProfitStatsController controller
    color: Theme.surfaceAccentSoft

    ReportPeriods {
        id: periods
        controller: root.controller
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        QORVBackgroundAppBar {
            objectName: "reportProfitW_appBar"
            Layout.fillWidth: true
            title: Tr.t("report_product_profit_stats_sale_profit").toUpperCase()
        }
        RowLayout {
            objectName: "reportProfitW_filters"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 12

            ColumnLayout {
                Layout.alignment: Qt.AlignBottom
                spacing: 4
                Text {
                    text: Tr.t("report_product_profit_stats_time")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                OutlineDropDownButton {
                    objectName: "reportProfitW_period"
                    items: periods.names
                    value: periods.selected
                    hint: Tr.t("report_product_profit_stats_time_option")
                    onChanged: item => periods.choose(item)
                }
            }
            ReportFilterItem {
                objectName: "reportProfitW_from"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                label: "report_product_profit_stats_from_date"
                value: root.controller.period.dateFilter.fromDate
                onTap: root.controller.pickFromDate()
            }
            ReportFilterItem {
                objectName: "reportProfitW_to"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                label: "report_product_profit_stats_to_date"
                value: root.controller.period.dateFilter.toDate
                onTap: root.controller.pickToDate()
            }
            QQC2.Button {
                objectName: "reportProfitW_search"
                Layout.alignment: Qt.AlignBottom
                Layout.preferredHeight: 40
                // The table follows the period already; the button asks again for it.
                onClicked: root.controller.reload()
                background: Rectangle {
                    radius: 8
                    color: Theme.appPrimaryColor
                }
                contentItem: RowLayout {
                    spacing: 6
                    Text {
                        text: "⌕"
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 18
                    }
                    Text {
                        text: Tr.t("report_search")
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
        ReportProfitTable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            controller: root.controller
        }
    }
}
