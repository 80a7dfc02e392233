# The product lists: the phone list (also the page of "/product") with its group chips and group
# sheet, the tablet-and-desktop list pane, and the product tile both show.
qt_target_qml_sources(qorv_feat_product
    QML_FILES
        qml/product/productlist/ProductPage.qml
        qml/product/productlist/ProductWindowsPage.qml
        qml/product/productlist/ProductListTile.qml
        qml/product/productlist/ProductListGrid.qml
        qml/product/productlist/ProductGroupChipRow.qml
        qml/product/productlist/ProductGroupFilterSheet.qml
    RESOURCES
        qml/product/productlist/icons/add.svg
        qml/product/productlist/icons/barcode.svg
        qml/product/productlist/icons/list.svg
        qml/product/productlist/icons/tune.svg
)
