# The cash-book list: the page (phone, or list and form side by side), the list column with its
# summary card, tabs and day rows.
qt_target_qml_sources(qorv_feat_receipt_payment
    QML_FILES
        qml/receiptpayment/list/ReceiptPaymentPage.qml
        qml/receiptpayment/list/ReceiptPaymentPageM.qml
        qml/receiptpayment/list/ReceiptPaymentWindowsPage.qml
        qml/receiptpayment/list/ReceiptPaymentSummary.qml
        qml/receiptpayment/list/ReceiptPaymentTabBar.qml
        qml/receiptpayment/list/ReceiptPaymentDayRow.qml
    RESOURCES
        qml/receiptpayment/list/icons/calendar.svg
        qml/receiptpayment/list/icons/arrow_down.svg
        qml/receiptpayment/list/icons/arrow_up.svg
        qml/receiptpayment/list/icons/expand_more.svg
        qml/receiptpayment/list/icons/expand_less.svg
)
