# The staff-and-roles frame: phone tabs and the wide three columns.
qt_target_qml_sources(qorv_feat_employee
    QML_FILES
        qml/frame/StaffManagePage.qml
        qml/frame/StaffManagePageM.qml
        qml/frame/StaffManagePageW.qml
    RESOURCES
        qml/frame/icons/person.svg
        qml/frame/icons/settings.svg
)
