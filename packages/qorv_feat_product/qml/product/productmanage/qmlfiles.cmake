# The product management page: the phone's tabs and the wide layout's three panes.
qt_target_qml_sources(qorv_feat_product
    QML_FILES
        qml/product/productmanage/ProductManagementPage.qml
        qml/product/productmanage/ProductManagementPageM.qml
        qml/product/productmanage/ProductManagementPageW.qml
        qml/product/productmanage/ProductManageSections.qml
    RESOURCES
        qml/product/productmanage/icons/goods_box.svg
        qml/product/productmanage/icons/topping.svg
)
