# The staff detail: the form, its fields and its role block.
qt_target_qml_sources(qorv_feat_employee
    QML_FILES
        qml/staff/detail/StaffDetailPage.qml
        qml/staff/detail/StaffTextField.qml
        qml/staff/detail/StaffRoleBlock.qml
    RESOURCES
        qml/staff/detail/icons/delete.svg
)
