# The customer detail: its page, tabs, fields and action menu.
qt_target_qml_sources(qorv_feat_customer
    QML_FILES
        qml/customer/customerdetail/CustomerDetailPage.qml
        qml/customer/customerdetail/CustomerDetailBody.qml
        qml/customer/customerdetail/CustomerGeneralTab.qml
        qml/customer/customerdetail/CustomerCardTab.qml
        qml/customer/customerdetail/CustomerTextField.qml
        qml/customer/customerdetail/ListButtonMore.qml
    RESOURCES
        qml/customer/customerdetail/icons/delete.svg
        qml/customer/customerdetail/icons/exchange.svg
        qml/customer/customerdetail/icons/money.svg
        qml/customer/customerdetail/icons/more_vert.svg
        qml/customer/customerdetail/icons/pointminus.svg
        qml/customer/customerdetail/icons/pointplus.svg
        qml/customer/customerdetail/icons/sync.svg
)
