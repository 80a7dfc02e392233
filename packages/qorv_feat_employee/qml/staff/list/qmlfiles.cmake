# The staff list: the view (the frame's staff tab and the wide layout's list) and its card.
qt_target_qml_sources(qorv_feat_employee
    QML_FILES
        qml/staff/list/StaffMobilePage.qml
        qml/staff/list/StaffCard.qml
    RESOURCES
        qml/staff/list/icons/mail.svg
        qml/staff/list/icons/add.svg
)
