# The product profit report: the route's page, the phone page with its header cells and lines,
# and the tablet-and-desktop page with its table.
qt_target_qml_sources(qorv_feat_report
    QML_FILES
        qml/report/profit/ReportProfitRoute.qml
        qml/report/profit/ReportProfitPage.qml
        qml/report/profit/ProfitHeaderItem.qml
        qml/report/profit/ProductProfitItem.qml
        qml/report/profit/ReportProfitW.qml
        qml/report/profit/ReportProfitTable.qml
        qml/report/profit/ProfitSortMark.qml
)
