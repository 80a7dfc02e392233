import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// The tablet-and-desktop finance tab: the revenue and profit card (3 shares) beside the
// hot-selling products card (2 shares).
RowLayout {
    id: root
    required property ReportPageController page
    spacing: 8

    QORVCardBase {
        objectName: "reportFinanceW_revenueCard"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 3
        Layout.margins: 8
        Layout.rightMargin: 0
        ReportRevenueProfit {
            anchors.fill: parent
            anchors.margins: 12
            controller: root.page.lineChart
            page: root.page
        }
    }
    QORVCardBase {
        objectName: "reportFinanceW_hotSalesCard"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 2
        Layout.margins: 8
        Layout.leftMargin: 0
        ReportProductHotSalesW {
            id: hotSales
            anchors.fill: parent
            anchors.margins: 12
            controller: root.page.newHotSales(hotSales)
        }
    }
}
