# Applying a promotion: the sheet of card kinds and customers.
qt_target_qml_sources(qorv_feat_voucher
    QML_FILES
        qml/promotion/apply/PromotionApplySheet.qml
)
