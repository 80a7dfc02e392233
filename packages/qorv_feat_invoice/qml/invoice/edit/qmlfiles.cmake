# The invoice editor, its payment-method sheet and its customer picker.
qt_target_qml_sources(qorv_feat_invoice
    QML_FILES
        qml/invoice/edit/InvoiceEditPage.qml
        qml/invoice/edit/InvoiceEditTextButton.qml
        qml/invoice/edit/InvoiceMoneyField.qml
        qml/invoice/edit/PaymentMethodSheet.qml
        qml/invoice/edit/SelectCustomerInvoice.qml
    RESOURCES
        qml/invoice/edit/icons/add.svg
        qml/invoice/edit/icons/calendar.svg
        qml/invoice/edit/icons/close.svg
        qml/invoice/edit/icons/person.svg
)
