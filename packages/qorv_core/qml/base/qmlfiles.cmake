qt_target_qml_sources(qorv_core QML_FILES
    qml/base/AdaptivePage.qml
    qml/base/BaseGetWidget.qml
    qml/base/BaseSearchAppBarWidget.qml
    qml/base/ComponentHost.qml
    qml/base/DolDurmaClipper.qml
    qml/base/EasyListView.qml
    qml/base/ShimmerLoading.qml
    qml/base/SuccessTick.qml
    qml/base/easylistrows.js
)
