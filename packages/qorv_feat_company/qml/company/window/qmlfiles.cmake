# "/company_manage": the page that picks the layout, and the wide window of list and form.
qt_target_qml_sources(qorv_feat_company
    QML_FILES
        qml/company/window/CompanyManagePage.qml
        qml/company/window/CompanyManageWindowPage.qml
)
