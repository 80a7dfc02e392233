# The document list: the page (phone, or list and detail side by side), the list column and its
# day and document rows.
qt_target_qml_sources(qorv_feat_rs_inoutward
    QML_FILES
        qml/warehouse/list/WarehousePage.qml
        qml/warehouse/list/WarehousePageM.qml
        qml/warehouse/list/WarehousePageW.qml
        qml/warehouse/list/WarehouseDayRow.qml
    RESOURCES
        qml/warehouse/list/icons/calendar.svg
        qml/warehouse/list/icons/arrow_down.svg
        qml/warehouse/list/icons/arrow_up.svg
        qml/warehouse/list/icons/expand_more.svg
        qml/warehouse/list/icons/expand_less.svg
)
