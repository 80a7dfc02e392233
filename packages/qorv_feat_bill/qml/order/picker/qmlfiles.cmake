# The product-group page and the customer picker of the selling screen.
qt_target_qml_sources(qorv_feat_bill
    QML_FILES
        qml/order/picker/CategoryPage.qml
        qml/order/picker/SelectCustomerPage.qml
        qml/order/picker/CustomerRow.qml
)
