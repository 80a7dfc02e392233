# The role list: the view (the frame's roles tab and the wide layout's middle column).
qt_target_qml_sources(qorv_feat_employee
    QML_FILES
        qml/role/list/PermissionPage.qml
    RESOURCES
        qml/role/list/icons/add.svg
)
