# The printer list (phone, wide, the printer-choice sheet), the printer detail, the printer
# wizard and its Bluetooth scan.
qt_target_qml_sources(qorv_feat_print_config
    QML_FILES
        qml/feat/config_printer/ListPrinterScreen.qml
        qml/feat/config_printer/ListPrinterPage.qml
        qml/feat/config_printer/ListPrinterPageW.qml
        qml/feat/config_printer/ListPrinterBottomSheet.qml
        qml/feat/config_printer/PrinterList.qml
        qml/feat/config_printer/PrinterCard.qml
        qml/feat/config_printer/DetailPrinterPage.qml
        qml/feat/config_printer/PrinterField.qml
        qml/feat/config_printer/CreatePrinterPage.qml
        qml/feat/config_printer/CreatePrinterSheet.qml
        qml/feat/config_printer/CreatePrinterSteps.qml
        qml/feat/config_printer/StepBluetoothWidget.qml
    RESOURCES
        qml/feat/config_printer/icons/delete.svg
)
