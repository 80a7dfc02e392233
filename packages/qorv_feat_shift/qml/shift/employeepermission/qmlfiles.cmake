# Who may open shifts: the page and its row.
qt_target_qml_sources(qorv_feat_shift
    QML_FILES
        qml/shift/employeepermission/EmployeePermissionPage.qml
        qml/shift/employeepermission/EmployeePermissionRow.qml
    RESOURCES
        qml/shift/employeepermission/icons/person.svg
)
