set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/LoginDimens.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
qt_target_qml_sources(qorv_feat_account
    QML_FILES
        qml/common/AccountField.qml
        qml/common/BackgroundImage.qml
        qml/common/BackgroundImageBingW.qml
        qml/common/BuildBackButton.qml
        qml/common/LoginDimens.qml
        qml/common/LoginLogo.qml
)
