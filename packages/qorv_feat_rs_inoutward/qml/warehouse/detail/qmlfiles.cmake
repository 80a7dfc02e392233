# The document detail: the page (or pane), its cards and their rows.
qt_target_qml_sources(qorv_feat_rs_inoutward
    QML_FILES
        qml/warehouse/detail/WarehouseDetailPage.qml
        qml/warehouse/detail/WarehouseDetailCard.qml
        qml/warehouse/detail/WarehouseInfoRow.qml
    RESOURCES
        qml/warehouse/detail/icons/copy.svg
        qml/warehouse/detail/icons/info.svg
        qml/warehouse/detail/icons/list.svg
        qml/warehouse/detail/icons/wallet.svg
        qml/warehouse/detail/icons/edit.svg
        qml/warehouse/detail/icons/delete.svg
)
