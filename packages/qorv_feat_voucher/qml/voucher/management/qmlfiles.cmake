# The simple-voucher list: the phone page, the wide page (the first tab of the voucher management
# page; it adapts itself to a phone), the list view and its coupon cards.
qt_target_qml_sources(qorv_feat_voucher
    QML_FILES
        qml/voucher/management/VoucherManagementPage.qml
        qml/voucher/management/VoucherManagementPageW.qml
        qml/voucher/management/ListVoucherWidget.qml
        qml/voucher/management/VoucherCouponCard.qml
        qml/voucher/management/CuponClipper.qml
)
