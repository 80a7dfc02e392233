# The receipt-and-payment form: the item the wide cash-book page embeds and the phone's page.
qt_target_qml_sources(qorv_feat_receipt_payment
    QML_FILES
        qml/receiptpayment/form/ReceiptPaymentForm.qml
        qml/receiptpayment/form/CreateReceiptPaymentPage.qml
    RESOURCES
        qml/receiptpayment/form/icons/delete.svg
        qml/receiptpayment/form/icons/calendar.svg
        qml/receiptpayment/form/icons/edit.svg
)
