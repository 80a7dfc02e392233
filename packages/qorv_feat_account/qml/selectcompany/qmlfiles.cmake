qt_target_qml_sources(qorv_feat_account
    QML_FILES
        qml/selectcompany/SelectCompanyPage.qml
        qml/selectcompany/SelectCompanyPageM.qml
        qml/selectcompany/SelectCompanyWPage.qml
        qml/selectcompany/SelectCompanyBody.qml
)
