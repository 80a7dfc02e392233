qt_target_qml_sources(qorv_core QML_FILES
    qml/pending/PendingPage.qml
)
