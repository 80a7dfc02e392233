qt_target_qml_sources(qorv_feat_product
    QML_FILES
        qml/product/unit/UnitDetailPage.qml
)
