# The log viewer's pages: the list and the floating button at the top, the detail pages in page/,
# the JSON tree in json/, the text styles in theme/.
set_source_files_properties(qml/theme/Style.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
qt_target_qml_sources(dio_log_qorv
    QML_FILES
        qml/HttpLogListWidget.qml
        qml/DraggableButtonWidget.qml
        qml/page/LogWidget.qml
        qml/page/LogRequestWidget.qml
        qml/page/LogResponseWidget.qml
        qml/page/LogErrorWidget.qml
        qml/page/CopyButton.qml
        qml/page/SelectableLine.qml
        qml/json/JsonView.qml
        qml/theme/Style.qml
    RESOURCES
        qml/icons/request.svg
        qml/icons/response.svg
        qml/icons/error.svg
        qml/icons/arrow_back.svg
        qml/icons/chevron.svg
)
