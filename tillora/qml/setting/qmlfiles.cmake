# QML files of qml/setting (qt_target_qml_sources(tillora_app QML_FILES ...)).
