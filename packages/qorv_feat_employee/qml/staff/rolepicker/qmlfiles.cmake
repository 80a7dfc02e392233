# The role picker: the owner's stores with their roles, in the detail's sheet.
qt_target_qml_sources(qorv_feat_employee
    QML_FILES
        qml/staff/rolepicker/RolesPage.qml
)
