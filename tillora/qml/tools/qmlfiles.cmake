# QML files of qml/tools (qt_target_qml_sources(tillora_app QML_FILES ...)).
