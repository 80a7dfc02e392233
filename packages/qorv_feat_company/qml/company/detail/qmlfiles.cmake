# The store form: the page (a phone's "/detail_company", the wide window's right part) and its
# parts.
qt_target_qml_sources(qorv_feat_company
    QML_FILES
        qml/company/detail/DetailCompanyPage.qml
        qml/company/detail/ItemInform.qml
        qml/company/detail/CompanyTextField.qml
)
