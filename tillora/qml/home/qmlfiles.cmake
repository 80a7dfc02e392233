# QML files of qml/home (qt_target_qml_sources(tillora_app QML_FILES ...)).
