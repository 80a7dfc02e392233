# The voucher page's sheets: the gift-product picker.
qt_target_qml_sources(qorv_feat_bill
    QML_FILES
        qml/order/voucher/PickProductPromotionPage.qml
        qml/order/voucher/PickProductPromotionRow.qml
)
