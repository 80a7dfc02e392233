# QML files of qml/home (qt_target_qml_sources(tillora_app QML_FILES ...)).
qt_target_qml_sources(tillora_app QML_FILES
    qml/home/HomePage.qml
    qml/home/HomeUserRow.qml
    qml/home/HomeOpenShiftBanner.qml
    qml/home/HomeTileCard.qml
    qml/home/HomeTile.qml
    qml/home/HomeHotButton.qml
    qml/home/HomeHotButtons.qml
    qml/home/HomeTodoTask.qml
    qml/home/HomeSupportButton.qml
    qml/home/DeviceNameSheet.qml
)
