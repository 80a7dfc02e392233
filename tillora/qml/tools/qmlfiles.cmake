# QML files of qml/tools (qt_target_qml_sources(tillora_app QML_FILES ...)).
qt_target_qml_sources(tillora_app QML_FILES
    qml/tools/EnvSwitcherSheet.qml
    qml/tools/ClickCounterWidget.qml
)
