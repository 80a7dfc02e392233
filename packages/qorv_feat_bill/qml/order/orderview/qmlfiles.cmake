qt_target_qml_sources(qorv_feat_bill
    QML_FILES
        qml/order/orderview/FilterBillPage.qml
        qml/order/orderview/FilterBillPeriodsSheet.qml
        qml/order/orderview/OrderDetailPage.qml
)
