qt_target_qml_sources(qorv_feat_area
    QML_FILES
        qml/areaform/AreaForm.qml
        qml/areaform/TableForm.qml
        qml/areaform/AreaPicker.qml
)
