# The hot-selling products report: the phone card with its lines and the list the wide finance
# section embeds.
qt_target_qml_sources(qorv_feat_report
    QML_FILES
        qml/report/hotsales/ReportProductHotSalesPage.qml
        qml/report/hotsales/ProductHotSalesItem.qml
        qml/report/hotsales/ReportProductHotSales.qml
)
