# The point-and-money sheet.
qt_target_qml_sources(qorv_feat_customer
    QML_FILES
        qml/customer/changepoint/BottomSheetAmountPoint.qml
    RESOURCES
        qml/customer/changepoint/icons/addpoint.svg
        qml/customer/changepoint/icons/exchange.svg
        qml/customer/changepoint/icons/recharge.svg
        qml/customer/changepoint/icons/subtractpoint.svg
)
