# The invoice list's filter sheet and its date fields.
qt_target_qml_sources(qorv_feat_invoice
    QML_FILES
        qml/invoice/filter/FilterPage.qml
        qml/invoice/filter/InvoiceDateField.qml
)
