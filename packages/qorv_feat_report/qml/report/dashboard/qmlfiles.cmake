# The home dashboard and its chart cards (short form on the home, full form on the report page):
# the title row, the period button, the card button, the orders, finance and invoice cards with
# their charts, the dashboard header and the dashboard itself.
qt_target_qml_sources(qorv_feat_report
    QML_FILES
        qml/report/dashboard/HomeChartTitle.qml
        qml/report/dashboard/HomeChartButton.qml
        qml/report/dashboard/ChartFilterBtn.qml
        qml/report/dashboard/HomeBillChart.qml
        qml/report/dashboard/HomeSummaryItem.qml
        qml/report/dashboard/HomeLineChartView.qml
        qml/report/dashboard/HomeLineChart.qml
        qml/report/dashboard/HomePieChartView.qml
        qml/report/dashboard/HomePieChartWrapper.qml
        qml/report/dashboard/HomeChartFilter.qml
        qml/report/dashboard/HomeChartWidget.qml
)
