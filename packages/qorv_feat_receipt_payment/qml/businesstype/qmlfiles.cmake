# The business-type picker of the form and its addition and rename sheets.
qt_target_qml_sources(qorv_feat_receipt_payment
    QML_FILES
        qml/businesstype/TypeReceiptPaymentPage.qml
        qml/businesstype/BusinessTypeNameField.qml
        qml/businesstype/BusinessTypeCreateSheet.qml
        qml/businesstype/BusinessTypeRenameListSheet.qml
        qml/businesstype/BusinessTypeRenameSheet.qml
    RESOURCES
        qml/businesstype/icons/add.svg
        qml/businesstype/icons/edit.svg
)
