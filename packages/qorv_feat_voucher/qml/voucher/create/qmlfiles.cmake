# The simple-voucher form: a page of its own on a phone, the right half of the list on a tablet
# or desktop.
qt_target_qml_sources(qorv_feat_voucher
    QML_FILES
        qml/voucher/create/CreateVoucherPage.qml
        qml/voucher/create/CreateVoucherForm.qml
    RESOURCES
        qml/voucher/create/icons/more_vert.svg
        qml/voucher/create/icons/person_check.svg
        qml/voucher/create/icons/delete.svg
)
