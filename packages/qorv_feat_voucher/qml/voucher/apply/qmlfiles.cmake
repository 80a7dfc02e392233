# The apply sheet of a simple voucher.
qt_target_qml_sources(qorv_feat_voucher
    QML_FILES
        qml/voucher/apply/ApplyVoucherPage.qml
        qml/voucher/apply/ApplyVoucherRow.qml
)
