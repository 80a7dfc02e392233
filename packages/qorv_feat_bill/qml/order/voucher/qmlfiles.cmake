# The voucher page's sheets: the gift-product picker.
qt_target_qml_sources(qorv_feat_bill
    QML_FILES
        qml/order/voucher/PickProductPromotionPage.qml
        qml/order/voucher/PickProductPromotionRow.qml
)
# The voucher page (the bill's promotions in a sheet), its cards and footer, and the promotion row
# of the order panel.
qt_target_qml_sources(qorv_feat_bill
    QML_FILES
        qml/order/voucher/VoucherPage.qml
        qml/order/voucher/VoucherCard.qml
        qml/order/voucher/VoucherTick.qml
        qml/order/voucher/VoucherPageFooter.qml
        qml/order/voucher/VoucherDiscountTextSheet.qml
        qml/order/voucher/VoucherWidget.qml
    RESOURCES
        qml/order/voucher/icons/check_box.svg
        qml/order/voucher/icons/check_box_blank.svg
        qml/order/voucher/icons/discount.svg
)
