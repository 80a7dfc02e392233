pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtCharts
import Qorv.Core
import Qorv.Report

// The invoice doughnut: one slice per invoice state in its colour, each labelled inside with its
// share of all invoices ("33.33%", as the controller writes it) when `showLabels`; the total
// and "tổng số HĐ" in the centre, a legend of the states at the bottom and a tooltip on a tap on
// a slice.
ChartView {
    id: root
    objectName: "homePieChartView"

    property var slices: []
    property bool showLabels: false
    property string total: Tr.t("home_chartNoData")
    readonly property var labels: root.slices.map(s => root.showLabels ? String(s.share ?? "") : "")

    readonly property alias series: series

    antialiasing: true
    // The legend below names the states (the slices' own labels are their shares).
    legend.visible: false
    backgroundColor: "white"
    margins.left: 0
    margins.right: 0
    margins.top: 0
    // Room for the legend under the doughnut.
    margins.bottom: legend.height + 16

    function rebuild() {
        series.clear()
        for (let i = 0; i < root.slices.length; ++i) {
            const s = root.slices[i]
            const slice = series.append(String(s.x ?? ""), Number(s.y ?? 0))
            slice.color = s.color
            slice.borderColor = "white"
            slice.labelVisible = root.showLabels && root.labels[i].length > 0
            slice.label = root.labels[i]
            slice.labelColor = "white"
            slice.labelPosition = PieSlice.LabelInsideHorizontal
            slice.labelFont = Qt.font({ family: Theme.fontFamily, bold: true, pixelSize: 12 })
        }
    }

    // The label each slice shows ("" for a slice without one), in the slices' order.
    function shownLabels() {
        const out = []
        for (let i = 0; i < series.count; ++i) {
            const slice = series.at(i)
            out.push(slice.labelVisible ? slice.label : "")
        }
        return out
    }

    // The labels follow both the slices and whether they are shown.
    onLabelsChanged: rebuild()
    Component.onCompleted: rebuild()

    PieSeries {
        id: series
        objectName: "homePieChartView_series"
        holeSize: 0.6
        size: 1.0
        onClicked: slice => {
            tip.text = slice.label.length > 0 ? (root.legendLabel(slice) + ": " + slice.value + " (" + slice.label + ")")
                                              : (root.legendLabel(slice) + ": " + slice.value)
            tip.open()
        }
    }
    function legendLabel(slice) {
        for (let i = 0; i < series.count; ++i) {
            if (series.at(i) === slice)
                return String(root.slices[i].x ?? "")
        }
        return ""
    }

    Flow {
        id: legend
        objectName: "homePieChartView_legend"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        spacing: 12
        Repeater {
            model: root.slices.length
            delegate: Row {
                id: entry
                required property int index
                spacing: 6
                Rectangle {
                    width: 12
                    height: 12
                    radius: 6
                    anchors.verticalCenter: parent.verticalCenter
                    color: root.slices[entry.index].color
                }
                Text {
                    objectName: "homePieChartView_legend_" + entry.index
                    text: String(root.slices[entry.index].x ?? "")
                    color: Theme.textHeading
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
            }
        }
    }
    ColumnLayout {
        objectName: "homePieChartView_centre"
        x: root.plotArea.x + (root.plotArea.width - width) / 2
        y: root.plotArea.y + (root.plotArea.height - height) / 2
        spacing: 0
        Text {
            objectName: "homePieChartView_total"
            Layout.alignment: Qt.AlignHCenter
            text: root.total
            color: "black"
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.bold: true
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: Tr.t("home_invoiceTotal")
            color: Theme.textSubtle
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
    }
    QQC2.ToolTip {
        id: tip
        objectName: "homePieChartView_tooltip"
        timeout: 3000
        x: (root.width - implicitWidth) / 2
        y: 8
    }
}
