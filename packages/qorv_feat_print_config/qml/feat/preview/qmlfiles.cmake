# The print preview and the receipt it prints.
qt_target_qml_sources(qorv_feat_print_config
    QML_FILES
        qml/feat/preview/ReceiptView.qml
)
