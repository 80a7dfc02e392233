# The inventory statistics report: the phone tab with its figures and lines, and the
# tablet-and-desktop tab with its table.
qt_target_qml_sources(qorv_feat_report
    QML_FILES
        qml/report/inventory/ReportInventoryCommonStatsPage.qml
        qml/report/inventory/InventoryFigure.qml
        qml/report/inventory/InventoryCommonStatsItem.qml
        qml/report/inventory/ReportInventoryW.qml
)
