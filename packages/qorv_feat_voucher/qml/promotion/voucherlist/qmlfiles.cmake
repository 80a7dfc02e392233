# The promotion list: one list on a phone, two halves on a tablet or desktop.
qt_target_qml_sources(qorv_feat_voucher
    QML_FILES
        qml/promotion/voucherlist/VoucherListPage.qml
        qml/promotion/voucherlist/VoucherListPageM.qml
        qml/promotion/voucherlist/VoucherListPageW.qml
        qml/promotion/voucherlist/VoucherListBody.qml
        qml/promotion/voucherlist/VoucherCard.qml
        qml/promotion/voucherlist/VoucherPane.qml
)
