qt_target_qml_sources(qorv_shared_dep
    QML_FILES
        qml/sheets/BottomSheetListSearch.qml
        qml/sheets/BottomSheetListSearchSheet.qml
    RESOURCES
        qml/sheets/icons/person.svg
)
