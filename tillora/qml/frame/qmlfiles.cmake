# QML files of qml/frame (qt_target_qml_sources(tillora_app QML_FILES ...)).
