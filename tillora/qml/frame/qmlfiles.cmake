# QML files of qml/frame (qt_target_qml_sources(tillora_app QML_FILES ...)).
qt_target_qml_sources(tillora_app QML_FILES
    qml/frame/PageBuilderPage.qml
    qml/frame/FrameBottomBar.qml
    qml/frame/FrameTabButton.qml
)
