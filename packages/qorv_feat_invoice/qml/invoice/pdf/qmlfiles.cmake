# The invoice's PDF view.
qt_target_qml_sources(qorv_feat_invoice
    QML_FILES
        qml/invoice/pdf/PdfViewerPage.qml
    RESOURCES
        qml/invoice/pdf/icons/share.svg
)
