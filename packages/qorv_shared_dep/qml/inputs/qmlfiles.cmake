qt_target_qml_sources(qorv_shared_dep QML_FILES
    qml/inputs/ShiftRightFixer.qml
)
