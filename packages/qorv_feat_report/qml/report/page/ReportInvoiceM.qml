import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Report

// The phone invoice tab: the dashboard's invoice card in its full form.
Flickable {
    id: root
    required property ReportPageController page
    clip: true
    contentWidth: width
    contentHeight: card.implicitHeight + 24
    boundsBehavior: Flickable.StopAtBounds

    HomePieChartWrapper {
        id: card
        objectName: "reportInvoice_card"
        x: 12
        y: 12
        width: root.width - 24
        simple: false
        controller: root.page.pieChart
        filterController: root.page.filterController
    }
}
