# The processing-area screens: the list (phone, and wide beside the detail), the detail form and
# the product picker sheet.
qt_target_qml_sources(qorv_feat_processing_area
    QML_FILES
        qml/processingarea/ProcessingAreaListScreen.qml
        qml/processingarea/ProcessingAreaPage.qml
        qml/processingarea/ProcessingAreaPageW.qml
        qml/processingarea/ProcessingAreaCard.qml
        qml/processingarea/ProcessingAreaSearch.qml
        qml/processingarea/ProcessingAreaDetailPage.qml
        qml/processingarea/ProcessingAreaNameField.qml
        qml/processingarea/ProcessingAreaProductList.qml
        qml/processingarea/ProcessingAreaProductRow.qml
        qml/processingarea/AddProductPage.qml
        qml/processingarea/AddProductRow.qml
    RESOURCES
        qml/processingarea/icons/delete.svg
)
