qt_target_qml_sources(qorv_feat_bill
    QML_FILES
        qml/order/gas/SellTypeGas.qml
        qml/order/gas/SwitchFaucet.qml
        qml/order/gas/GasPaymentPanel.qml
)
