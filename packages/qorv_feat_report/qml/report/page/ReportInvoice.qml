import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Report

// The invoice card of the wide orders tab: the invoices by state in a doughnut, each segment
// labelled with its share of the back-end's total, the total in the centre.
ColumnLayout {
    id: root
    objectName: "reportInvoice"
    property var controller: null
    spacing: 12

    ReportSectionHeader {
        objectName: "reportInvoice_header"
        Layout.fillWidth: true
        controller: root.controller
        title: Tr.t("home_homeInvoice")
    }
    QQC2.BusyIndicator {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 44
        Layout.preferredHeight: 44
        visible: !!root.controller && root.controller.isLoading
        running: visible
    }
    HomePieChartView {
        objectName: "reportInvoice_chart"
        visible: !root.controller || !root.controller.isLoading
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 280
        Layout.bottomMargin: 16
        slices: root.controller ? root.controller.invoiceData : []
        showLabels: !!root.controller && root.controller.showLabels
        total: root.controller ? root.controller.invoiceTotal : Tr.t("home_chartNoData")
    }
}
