# The invoice detail: its page, its cards' parts and the e-mail sheet.
qt_target_qml_sources(qorv_feat_invoice
    QML_FILES
        qml/invoice/detail/InvoiceDetailPage.qml
        qml/invoice/detail/InvoiceDetailItem.qml
        qml/invoice/detail/InvoiceInfoText.qml
        qml/invoice/detail/InvoiceTotalRow.qml
        qml/invoice/detail/InvoiceEmailSheet.qml
    RESOURCES
        qml/invoice/detail/icons/person.svg
        qml/invoice/detail/icons/money.svg
        qml/invoice/detail/icons/receipt.svg
        qml/invoice/detail/icons/calendar.svg
        qml/invoice/detail/icons/close.svg
)
