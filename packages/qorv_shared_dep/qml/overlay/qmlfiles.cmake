qt_target_qml_sources(qorv_shared_dep QML_FILES
    qml/overlay/QORVDialogButton.qml
    qml/overlay/QORVDialogHost.qml
    qml/overlay/QORVOverlay.qml
    qml/overlay/QORVSheetHost.qml
    qml/overlay/QORVSnackBar.qml
    qml/overlay/QORVToast.qml
)
