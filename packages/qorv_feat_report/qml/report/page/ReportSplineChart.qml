import QtQuick
import QtQuick.Controls as QQC2
import QtCharts
import Qorv.Core
import Qorv.Report

// The wide finance card's chart: the points' labels along the bottom (between the ticks), compact
// money labels up the side, "Doanh thu ước tính" and "Lợi nhuận ước tính" as smoothed lines in
// their colours, the legend at the top right, and on a tap the point's full amount for 3 s in a
// box of the line's colour.
ChartView {
    id: root
    property var revenuePoints: []
    property var profitPoints: []
    readonly property int pointCount: Math.max(root.revenuePoints.length, root.profitPoints.length)

    antialiasing: true
    legend.visible: true
    legend.alignment: Qt.AlignTop
    legend.font.family: Theme.fontFamily
    backgroundColor: "white"
    margins.left: 4
    margins.right: 4
    margins.top: 4
    margins.bottom: 4

    // A round top for the value axis: 1, 2, 2.5 or 5 times a power of ten.
    function roundTop(value) {
        if (value <= 0)
            return 1
        const power = Math.pow(10, Math.floor(Math.log(value) / Math.LN10))
        for (const step of [1, 2, 2.5, 5, 10]) {
            if (value <= step * power)
                return step * power
        }
        return 10 * power
    }

    function redraw() {
        revenue.clear()
        profit.clear()
        const labels = []
        let top = 0
        let bottom = 0
        for (let i = 0; i < root.pointCount; ++i) {
            const r = root.revenuePoints[i]
            const p = root.profitPoints[i]
            // Equal labels would merge categories: each is made unique by invisible spaces.
            labels.push(String(((r ?? p) || {}).xValue ?? "") + "\u200b".repeat(i))
            const rv = r && r.yValue !== undefined && r.yValue !== null ? Number(r.yValue) : 0
            const pv = p && p.yValue !== undefined && p.yValue !== null ? Number(p.yValue) : 0
            revenue.append(i, rv)
            profit.append(i, pv)
            top = Math.max(top, rv, pv)
            bottom = Math.min(bottom, rv, pv)
        }
        xAxis.categories = labels
        const high = root.roundTop(top)
        const low = bottom < 0 ? -root.roundTop(-bottom) : 0
        for (const l of yAxis.categoriesLabels)
            yAxis.remove(l)
        const step = (high - low) / 4
        for (let k = 0; k <= 4; ++k) {
            const v = low + step * k
            yAxis.append(Currency.barChart(v) + "\u200b".repeat(k), v)
        }
        yAxis.min = low
        yAxis.max = high
    }

    onRevenuePointsChanged: redraw()
    onProfitPointsChanged: redraw()
    Component.onCompleted: redraw()

    BarCategoryAxis {
        id: xAxis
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
        labelsColor: Theme.textSecondary
        gridLineColor: Theme.divider
    }
    SplineSeries {
        id: revenue
        objectName: "reportSplineChart_revenue"
        name: Tr.t("report_estimated_revenue")
        color: Theme.appPrimaryColor
        width: 2.5
        axisX: xAxis
        axisY: yAxis
        pointsVisible: true
        onClicked: point => root.showTip(revenue, point)
    }
    SplineSeries {
        id: profit
        objectName: "reportSplineChart_profit"
        name: Tr.t("report_estimated_profit")
        color: Theme.accent
        width: 2.5
        axisX: xAxis
        axisY: yAxis
        pointsVisible: true
        onClicked: point => root.showTip(profit, point)
    }

    function showTip(series, point) {
        tipText.text = ReportFormat.toFullMoneyFormat(point.y)
        tipBox.color = series.color
        const at = root.mapToPosition(point, series)
        tip.x = Math.max(0, Math.min(root.width - tip.implicitWidth, at.x - tip.implicitWidth / 2))
        tip.y = Math.max(0, at.y - tip.implicitHeight - 8)
        tip.open()
    }
    QQC2.ToolTip {
        id: tip
        objectName: "reportSplineChart_tooltip"
        timeout: 3000
        background: Rectangle {
            id: tipBox
            radius: 6
            color: Theme.appPrimaryColor
        }
        contentItem: Text {
            id: tipText
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
    }
}
