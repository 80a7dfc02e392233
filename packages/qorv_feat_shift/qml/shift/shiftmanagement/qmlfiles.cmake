# The shift list: the adaptive page, the phone list, the wide list + detail, a row, the filter row.
qt_target_qml_sources(qorv_feat_shift
    QML_FILES
        qml/shift/shiftmanagement/ShiftManagementPage.qml
        qml/shift/shiftmanagement/ShiftManagementPageM.qml
        qml/shift/shiftmanagement/ShiftManagementPageW.qml
        qml/shift/shiftmanagement/ShiftRow.qml
        qml/shift/shiftmanagement/ShiftFilterRow.qml
    RESOURCES
        qml/shift/shiftmanagement/icons/filter.svg
        qml/shift/shiftmanagement/icons/calendar.svg
)
