# The role editor: the page and one permission group of its tree.
qt_target_qml_sources(qorv_feat_employee
    QML_FILES
        qml/role/editor/PermissionDetailPage.qml
        qml/role/editor/PermissionItem.qml
    RESOURCES
        qml/role/editor/icons/delete.svg
        qml/role/editor/icons/info.svg
)
