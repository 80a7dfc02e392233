# The shift views shared by the list, the detail and the home screen.
qt_target_qml_sources(qorv_feat_shift
    QML_FILES
        qml/shift/component/OpenShiftButton.qml
        qml/shift/component/ShiftInputMoneySheet.qml
        qml/shift/component/ShiftInputMoneyPage.qml
        qml/shift/component/ShiftInfoLine.qml
        qml/shift/component/ShiftStatusBadge.qml
        qml/shift/component/ShiftCloseButton.qml
        qml/shift/component/ShiftOpenBanner.qml
        qml/shift/component/ShiftSummary.qml
)
