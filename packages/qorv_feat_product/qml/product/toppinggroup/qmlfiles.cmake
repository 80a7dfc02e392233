# Topping groups: the list, the form with its tabs, the sheet of topping products and the quick
# add's sheet of the product form.
qt_target_qml_sources(qorv_feat_product
    QML_FILES
        qml/product/toppinggroup/ProductToppingPage.qml
        qml/product/toppinggroup/ToppingGroupCard.qml
        qml/product/toppinggroup/ToppingCount.qml
        qml/product/toppinggroup/ProductToppingDetailPage.qml
        qml/product/toppinggroup/ToppingGroupForm.qml
        qml/product/toppinggroup/ToppingProductsArea.qml
        qml/product/toppinggroup/ToppingProductLinks.qml
        qml/product/toppinggroup/ToppingProductRow.qml
        qml/product/toppinggroup/ToppingProductSheet.qml
        qml/product/toppinggroup/ToppingGroupSheet.qml
    RESOURCES
        qml/product/toppinggroup/icons/add.svg
        qml/product/toppinggroup/icons/delete.svg
        qml/product/toppinggroup/icons/ic_topping_util.svg
        qml/product/toppinggroup/icons/ic_topping_link.svg
)
