qt_target_qml_sources(qorv_feat_setting
    QML_FILES
        qml/devicename/DeviceNamePage.qml
        qml/devicename/DeviceNameSheet.qml
        qml/devicename/DeviceNameContent.qml
)
