# The print preview and the receipt it prints.
qt_target_qml_sources(qorv_feat_print_config
    QML_FILES
        qml/feat/preview/ReceiptView.qml
        qml/feat/preview/ReceiptText.qml
        qml/feat/preview/ReceiptCells.qml
        qml/feat/preview/ReceiptLabelled.qml
        qml/feat/preview/ReceiptQr.qml
        qml/feat/preview/ReceiptRule.qml
        qml/feat/preview/ReceiptDashes.qml
        qml/feat/preview/ReceiptTableRow.qml
)
