# The voucher management page: the phone's tab bar and the wide layout's side list.
qt_target_qml_sources(qorv_feat_voucher
    QML_FILES
        qml/management/ManagementVoucherPage.qml
        qml/management/ManagementVoucherPageM.qml
        qml/management/ManagementVoucherPageW.qml
        qml/management/VoucherRoutePage.qml
    RESOURCES
        qml/management/icons/price_tag.svg
        qml/management/icons/ticket.svg
)
