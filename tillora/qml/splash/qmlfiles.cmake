# QML files of qml/splash (SplashPage.qml itself is listed in the package's CMakeLists).
qt_target_qml_sources(tillora_app QML_FILES
    qml/splash/SplashView.qml
)
