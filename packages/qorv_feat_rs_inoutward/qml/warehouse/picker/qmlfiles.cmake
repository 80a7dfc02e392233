# The product picker: the route's page with its phone and wide layouts, the grid and its tiles.
qt_target_qml_sources(qorv_feat_rs_inoutward
    QML_FILES
        qml/warehouse/picker/SelectProductImportWarehousePage.qml
        qml/warehouse/picker/SelectProductPageM.qml
        qml/warehouse/picker/SelectProductPageW.qml
        qml/warehouse/picker/PickerAppBar.qml
        qml/warehouse/picker/ProductGrid.qml
        qml/warehouse/picker/ProductTile.qml
    RESOURCES
        qml/warehouse/picker/icons/cart.svg
        qml/warehouse/picker/icons/products.svg
)
