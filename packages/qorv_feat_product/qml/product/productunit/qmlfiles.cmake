# The units of a product: the units card of the form, the conversion-unit page, the unit choice
# sheet and the sheet of a product's units with their stock and prices.
qt_target_qml_sources(qorv_feat_product
    QML_FILES
        qml/product/productunit/BottomSheetSelectUnit.qml
        qml/product/productunit/ProcessingAreaChoiceRow.qml
        qml/product/productunit/ProductUnitForm.qml
        qml/product/productunit/ProductUnitPage.qml
        qml/product/productunit/ProductUnitsCard.qml
        qml/product/productunit/UnitChoiceSheet.qml
    RESOURCES
        qml/product/productunit/icons/add.svg
        qml/product/productunit/icons/barcode.svg
        qml/product/productunit/icons/delete.svg
)
