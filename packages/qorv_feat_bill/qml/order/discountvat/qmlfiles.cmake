# The tax-reduction page of the selling screen.
qt_target_qml_sources(qorv_feat_bill
    QML_FILES
        qml/order/discountvat/DiscountVatPage.qml
)
