# The processing-area picker of the product form and of its conversion units.
qt_target_qml_sources(qorv_feat_product
    QML_FILES
        qml/product/processingarea/ProductProcessingAreaPage.qml
        qml/product/processingarea/ProductProcessingAreaRow.qml
    RESOURCES
        qml/product/processingarea/icons/add.svg
)
