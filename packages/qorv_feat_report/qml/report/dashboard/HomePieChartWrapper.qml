pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Report

// The invoice card: 106 high in the short form (a blue shopping bag, the invoice total with
// "(Tổng số)" and "Xem tất cả"), 488 in the full form (the doughnut under the spinner while the
// controller loads, then "Xem tất cả" at the foot). A tap on the title opens the report page in
// the short form and reloads the card in the full form.
Item {
    id: root
    objectName: "homePieChartWrapper"

    property bool simple: true
    property var controller: ReportCharts.pieChart()
    property var filterController: root.simple ? null : ReportCharts.filterController()

    readonly property string invoiceTotal: root.controller ? root.controller.invoiceTotal : Tr.t("home_chartNoData")

    implicitHeight: root.simple ? 106 : 488

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        HomeChartTitle {
            objectName: "homePieChart_title"
            Layout.fillWidth: true
            simple: root.simple
            title: "home_invoice"
            subTitle: "home_quantity"
            filterController: root.filterController
            onTap: root.simple ? ChartNav.navToReportPage() : root.controller.reload()
        }
        RowLayout {
            visible: root.simple
            Layout.fillWidth: true
            spacing: 8
            QORVIcon {
                source: Qt.resolvedUrl("../components/icons/shopping_bag.svg")
                color: Theme.appPrimaryColor
                size: 28
            }
            Text {
                objectName: "homePieChart_total"
                text: root.invoiceTotal
                color: Theme.textHeading
                font.family: Theme.fontFamily
                font.pixelSize: 22
                font.bold: true
            }
            Text {
                Layout.fillWidth: true
                text: "(" + Tr.t("bills_totalBill") + ")"
                color: Theme.textSubtle
                font.family: Theme.fontFamily
                font.pixelSize: 12
                elide: Text.ElideRight
            }
            QQC2.Button {
                objectName: "homePieChart_viewAll"
                flat: true
                text: Tr.t("home_viewAll")
                font.family: Theme.fontFamily
                onClicked: ChartNav.openInvoices()
            }
        }
        LoadingCircle {
            visible: !root.simple
            Layout.fillWidth: true
            Layout.preferredHeight: 400
            loading: root.controller !== null && root.controller.isLoading
            HomePieChartView {
                objectName: "homePieChart_chart"
                anchors.fill: parent
                slices: root.controller ? root.controller.invoiceData : []
                showLabels: root.controller !== null && root.controller.showLabels
                total: root.invoiceTotal
            }
        }
        HomeChartButton {
            objectName: "homePieChart_viewAllButton"
            visible: !root.simple
            Layout.alignment: Qt.AlignRight
            text: "home_viewAll"
            onPressed: ChartNav.openInvoices()
        }
        Item {
            visible: root.simple
            Layout.fillHeight: true
        }
    }
}
