# The store list: the page (a phone's screen, the wide window's left part) and its parts.
qt_target_qml_sources(qorv_feat_company
    QML_FILES
        qml/company/list/CompanyPage.qml
        qml/company/list/CurrentStoreCard.qml
        qml/company/list/CompanyGroupHeader.qml
        qml/company/list/CompanyRow.qml
    RESOURCES
        qml/company/list/icons/add.svg
        qml/company/list/icons/building.svg
        qml/company/list/icons/bookmark.svg
)
