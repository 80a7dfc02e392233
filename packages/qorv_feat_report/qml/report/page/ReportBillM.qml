import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Report

// The phone orders tab: the dashboard's orders card in its full form.
Flickable {
    id: root
    required property ReportPageController page
    clip: true
    contentWidth: width
    contentHeight: card.implicitHeight + 24
    boundsBehavior: Flickable.StopAtBounds

    HomeBillChart {
        id: card
        objectName: "reportBill_card"
        x: 12
        y: 12
        width: root.width - 24
        simple: false
        controller: root.page.flatChart
        filterController: root.page.filterController
    }
}
