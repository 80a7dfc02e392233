# The discount page of a document (a sheet the document form opens).
qt_target_qml_sources(qorv_feat_rs_inoutward
    QML_FILES
        qml/warehouse/discount/DiscountPage.qml
)
