import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// The phone finance tab: the dashboard's finance card in its full form (a tap on its title
// reloads it) and, below it, the hot-selling products card with a controller of its own.
Flickable {
    id: root
    required property ReportPageController page
    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 24
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 12

        HomeLineChart {
            objectName: "reportFinance_card"
            Layout.fillWidth: true
            simple: false
            controller: root.page.lineChart
            filterController: root.page.filterController
        }
        QORVCardBase {
            objectName: "reportFinance_hotSalesCard"
            Layout.fillWidth: true
            Layout.preferredHeight: hotSales.implicitHeight + 24
            ReportProductHotSalesPage {
                id: hotSales
                x: 12
                y: 12
                width: parent.width - 24
                controller: root.page.newHotSales(hotSales)
            }
        }
    }
}
