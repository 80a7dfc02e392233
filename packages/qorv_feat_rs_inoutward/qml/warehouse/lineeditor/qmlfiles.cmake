# The line sheet and its bordered number box.
qt_target_qml_sources(qorv_feat_rs_inoutward
    QML_FILES
        qml/warehouse/lineeditor/EditProductSheet.qml
        qml/warehouse/lineeditor/WarehouseNumberField.qml
)
