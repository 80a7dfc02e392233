# The detailed report page: the page with its tabs, the phone tabs around the dashboard's cards,
# and the tablet-and-desktop sections (finance, orders and invoices) with their pieces.
qt_target_qml_sources(qorv_feat_report
    QML_FILES
        qml/report/page/ReportPage.qml
        qml/report/page/ReportFinanceM.qml
        qml/report/page/ReportBillM.qml
        qml/report/page/ReportInvoiceM.qml
        qml/report/page/ReportFinanceW.qml
        qml/report/page/ReportRevenueProfit.qml
        qml/report/page/ReportSummary.qml
        qml/report/page/ReportItem.qml
        qml/report/page/ReportSplineChart.qml
        qml/report/page/ReportProductHotSalesW.qml
        qml/report/page/ReportBillInvoiceW.qml
        qml/report/page/ReportSectionHeader.qml
        qml/report/page/ReportBill.qml
        qml/report/page/ReportInvoice.qml
)
