# The ordering of the member-card kinds: the view (its route and the sheet's body), its rows and
# the sheet.
qt_target_qml_sources(qorv_feat_tag
    QML_FILES
        qml/tag/tagsort/TagSortPage.qml
        qml/tag/tagsort/TagSortRow.qml
        qml/tag/tagsort/TagSortSheet.qml
)
