qt_target_qml_sources(qorv_feat_setting
    QML_FILES
        qml/historyversion/HistoryVersionPage.qml
        qml/historyversion/HistoryVersionPageM.qml
        qml/historyversion/HistoryVersionPageW.qml
        qml/historyversion/HistoryVersionList.qml
)
