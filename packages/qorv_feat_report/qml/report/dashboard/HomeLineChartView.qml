pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import QtCharts
import Qorv.Core
import Qorv.Report

// The finance card's chart: the points' labels along the bottom, compact money labels up the
// side, "Doanh thu" and "Lợi nhuận (Ước tính)" as two smoothed lines in their colours, a legend
// at the bottom and a tooltip on a tap on a line.
ChartView {
    id: root
    objectName: "homeLineChartView"

    property var revenuePoints: []
    property var profitPoints: []
    property color revenueColor: Theme.success
    property color profitColor: Theme.warning
    readonly property int pointCount: Math.max(root.revenuePoints.length, root.profitPoints.length)

    antialiasing: true
    legend.visible: true
    legend.alignment: Qt.AlignBottom
    legend.font.family: Theme.fontFamily
    backgroundColor: "white"
    margins.left: 4
    margins.right: 4
    margins.top: 4
    margins.bottom: 4

    function niceTop(value) {
        if (value <= 0)
            return 1
        const magnitude = Math.pow(10, Math.floor(Math.log(value) / Math.LN10))
        const steps = [1, 2, 2.5, 5, 10]
        for (const s of steps) {
            if (value <= s * magnitude)
                return s * magnitude
        }
        return 10 * magnitude
    }

    // The label of point `i` ("" when it has none).
    function labelAt(i) {
        const point = root.revenuePoints[i] ?? root.profitPoints[i]
        return point ? String(point.xValue ?? "") : ""
    }

    function rebuild() {
        revenue.clear()
        profit.clear()
        let top = 0
        let bottom = 0
        for (let i = 0; i < root.pointCount; ++i) {
            const r = root.revenuePoints[i]
            const p = root.profitPoints[i]
            const rv = r && r.yValue !== undefined ? Number(r.yValue) : 0
            const pv = p && p.yValue !== undefined ? Number(p.yValue) : 0
            revenue.append(i, rv)
            profit.append(i, pv)
            top = Math.max(top, rv, pv)
            bottom = Math.min(bottom, rv, pv)
        }
        // As many point labels along the bottom as fit (every step-th point); an axis label must
        // be unique, so a label that comes again gets invisible spaces.
        for (const l of xAxis.categoriesLabels)
            xAxis.remove(l)
        const room = Math.max(1, Math.floor((root.width - 80) / 34))
        const step = Math.max(1, Math.ceil(root.pointCount / room))
        const used = {}
        for (let i = 0; i < root.pointCount; i += step) {
            let label = root.labelAt(i)
            while (used[label] !== undefined)
                label += "\u200b"
            used[label] = true
            xAxis.append(label, i)
        }
        xAxis.min = 0
        xAxis.max = Math.max(1, root.pointCount - 1)
        const high = root.niceTop(top)
        const low = bottom < 0 ? -root.niceTop(-bottom) : 0
        for (const l of yAxis.categoriesLabels)
            yAxis.remove(l)
        const tick = (high - low) / 4
        for (let k = 0; k <= 4; ++k) {
            const v = low + tick * k
            yAxis.append(Currency.barChart(v) + "\u200b".repeat(k), v)
        }
        yAxis.min = low
        yAxis.max = high
    }

    onRevenuePointsChanged: rebuild()
    onProfitPointsChanged: rebuild()
    onWidthChanged: rebuild()
    Component.onCompleted: rebuild()

    CategoryAxis {
        id: xAxis
        labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
        labelsColor: "black"
        labelsFont.family: Theme.fontFamily
        labelsFont.pixelSize: 11
        gridVisible: false
    }
    CategoryAxis {
        id: yAxis
        labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
        labelsFont.family: Theme.fontFamily
        labelsFont.pixelSize: 11
        labelsColor: Theme.textSubtle
        gridLineColor: Theme.divider
    }
    SplineSeries {
        id: revenue
        objectName: "homeLineChartView_revenue"
        name: Tr.t("home_revenue")
        color: root.revenueColor
        width: 2.5
        axisX: xAxis
        axisY: yAxis
        pointsVisible: true
        onClicked: point => root.showTip(revenue.name, point)
    }
    SplineSeries {
        id: profit
        objectName: "homeLineChartView_profit"
        name: Tr.t("home_profit")
        color: root.profitColor
        width: 2.5
        axisX: xAxis
        axisY: yAxis
        pointsVisible: true
        onClicked: point => root.showTip(profit.name, point)
    }

    function showTip(name, point) {
        const i = Math.round(point.x)
        const label = i >= 0 && i < root.pointCount ? root.labelAt(i) : ""
        tip.text = label + " · " + name + ": " + ReportFormat.toFullMoneyFormat(point.y)
        const at = root.mapToPosition(point, revenue)
        tip.x = Math.max(0, Math.min(root.width - tip.implicitWidth, at.x - tip.implicitWidth / 2))
        tip.y = Math.max(0, at.y - tip.implicitHeight - 8)
        tip.open()
    }
    QQC2.ToolTip {
        id: tip
        objectName: "homeLineChartView_tooltip"
        timeout: 3000
    }
}
