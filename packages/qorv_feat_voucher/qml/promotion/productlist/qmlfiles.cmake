# The product picker of a promotion tier.
qt_target_qml_sources(qorv_feat_voucher
    QML_FILES
        qml/promotion/productlist/ProductListPage.qml
)
