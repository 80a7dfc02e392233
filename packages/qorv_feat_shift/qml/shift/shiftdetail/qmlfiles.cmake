# The shift detail page.
qt_target_qml_sources(qorv_feat_shift
    QML_FILES
        qml/shift/shiftdetail/ShiftDetailPage.qml
)
