# The product groups: the list, the group form (its route, a desktop pane, the quick add's sheet).
qt_target_qml_sources(qorv_feat_product
    QML_FILES
        qml/product/productgroup/ProductGroupPage.qml
        qml/product/productgroup/ProductGroupRow.qml
        qml/product/productgroup/ProductGroupDetailPage.qml
        qml/product/productgroup/ProductGroupDetailSheet.qml
        qml/product/productgroup/ProductGroupField.qml
    RESOURCES
        qml/product/productgroup/icons/bag.svg
        qml/product/productgroup/icons/delete.svg
)
