pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Report

// The finance card: the title "TÀI CHÍNH (đồng)", then, under the spinner while the controller
// loads, one figure per summary (revenue, then profit); in the full form also the line chart and,
// below the card, the section the report page gives as `below` (the hot-selling products).
Item {
    id: root
    objectName: "homeLineChart"

    property bool simple: true
    property var controller: ReportCharts.lineChart()
    property var filterController: root.simple ? null : ReportCharts.filterController()
    // The full form's second card (the report page's hot-selling section); none on the home.
    property Component below: null

    readonly property var summaries: root.controller ? root.controller.summaries : []
    readonly property var revenuePoints: root.controller ? root.controller.revenuePoints : []
    readonly property var profitPoints: root.controller ? root.controller.profitPoints : []

    implicitHeight: column.implicitHeight + (root.simple ? 24 : 12)

    ColumnLayout {
        id: column
        x: root.simple ? 12 : 0
        y: root.simple ? 12 : 0
        width: root.width - (root.simple ? 24 : 0)
        spacing: 12

        ReportCard {
            id: frame
            Layout.fillWidth: true
            Layout.preferredHeight: inner.implicitHeight + (root.simple ? 0 : 24)
            // On the home the dashboard's own card frames it.
            framed: !root.simple
            padding: root.simple ? 0 : 12

            ColumnLayout {
                id: inner
                width: frame.width - 2 * frame.padding
                spacing: 8

                HomeChartTitle {
                    objectName: "homeLineChart_title"
                    Layout.fillWidth: true
                    simple: root.simple
                    title: "home_homeFinance"
                    subTitle: "home_vnd1"
                    filterController: root.filterController
                    onTap: root.simple ? ChartNav.navToReportPage() : root.controller.reload()
                }
                LoadingCircle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: body.implicitHeight
                    loading: root.controller !== null && root.controller.isLoading
                    ColumnLayout {
                        id: body
                        width: parent.width
                        spacing: 8
                        RowLayout {
                            objectName: "homeLineChart_summary"
                            Layout.fillWidth: true
                            spacing: 8
                            Repeater {
                                model: root.summaries
                                delegate: HomeSummaryItem {
                                    required property var modelData
                                    required property int index
                                    objectName: "homeLineChart_summary_" + index
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    label: modelData.xValue
                                    value: modelData.yValue
                                    valueColor: modelData.color
                                }
                            }
                        }
                        HomeLineChartView {
                            objectName: "homeLineChart_chart"
                            visible: !root.simple
                            Layout.fillWidth: true
                            Layout.preferredHeight: root.simple ? 0 : 300
                            revenuePoints: root.revenuePoints
                            profitPoints: root.profitPoints
                            revenueColor: root.summaries.length > 0 ? root.summaries[0].color : Theme.success
                            profitColor: root.summaries.length > 1 ? root.summaries[1].color : Theme.accent
                        }
                    }
                }
            }
        }
        ReportCard {
            visible: !root.simple && root.below !== null
            Layout.fillWidth: true
            Layout.preferredHeight: belowLoader.implicitHeight + 24
            padding: 12
            Loader {
                id: belowLoader
                width: parent.width
                active: !root.simple && root.below !== null
                sourceComponent: root.below
            }
        }
    }
}
