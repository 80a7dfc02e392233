# The printer wizard and its Bluetooth scan.
qt_target_qml_sources(qorv_feat_print_config
    QML_FILES
        qml/feat/config_printer/CreatePrinterPage.qml
        qml/feat/config_printer/CreatePrinterSheet.qml
        qml/feat/config_printer/CreatePrinterSteps.qml
        qml/feat/config_printer/StepBluetoothWidget.qml
)
