# The barcode selling sheet.
qt_target_qml_sources(qorv_feat_bill
    QML_FILES
        qml/order/barcode/BarcodeContinueBar.qml
        qml/order/barcode/BarcodeLineRow.qml
        qml/order/barcode/CreateOrderWithBarcodePage.qml
)
