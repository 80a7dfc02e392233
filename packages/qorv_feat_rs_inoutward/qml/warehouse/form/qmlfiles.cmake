# The document form: the phone page, the form's body and its payment and other-cost sheets.
qt_target_qml_sources(qorv_feat_rs_inoutward
    QML_FILES
        qml/warehouse/form/CreateImportWarehousePage.qml
        qml/warehouse/form/CreateImportWarehouseForm.qml
        qml/warehouse/form/PaymentSheet.qml
        qml/warehouse/form/OtherPriceSheet.qml
    RESOURCES
        qml/warehouse/form/icons/products.svg
        qml/warehouse/form/icons/contact.svg
)
