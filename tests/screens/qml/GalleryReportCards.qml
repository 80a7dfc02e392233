import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Report
import Tillora.Screens

// The dashboard cards in their full form, as the phone report page shows them: orders with its
// figures, finance with its line chart, invoices with its doughnut and shares.
Loader {
    anchors.fill: parent
    active: GallerySettingsSession.use() && ReportGallery.seedToday()
    sourceComponent: Rectangle {
        color: Theme.scaffoldBackgroundColor
        Component.onCompleted: {
            ReportCharts.flatChart().reload()
            ReportCharts.lineChart().reload()
            ReportCharts.pieChart().reload()
        }
        Flickable {
            anchors.fill: parent
            contentHeight: cards.implicitHeight + 32
            ColumnLayout {
                id: cards
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12
                ReportCard {
                    Layout.fillWidth: true
                    Layout.preferredHeight: bill.implicitHeight
                    HomeBillChart {
                        id: bill
                        width: parent.width
                        simple: false
                    }
                }
                HomeLineChart {
                    Layout.fillWidth: true
                    simple: false
                }
                ReportCard {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 488
                    HomePieChartWrapper {
                        width: parent.width
                        height: 488
                        simple: false
                    }
                }
            }
        }
    }
}
