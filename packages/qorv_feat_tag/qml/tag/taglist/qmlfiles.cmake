# The member-card kind list: the list view, its row, the action sheet and their icons.
qt_target_qml_sources(qorv_feat_tag
    QML_FILES
        qml/tag/taglist/TagPage.qml
        qml/tag/taglist/TagItem.qml
        qml/tag/taglist/TagCardIcon.qml
        qml/tag/taglist/TagActionButton.qml
        qml/tag/taglist/TagActionSheet.qml
    RESOURCES
        qml/tag/taglist/icons/more.svg
        qml/tag/taglist/icons/add.svg
        qml/tag/taglist/icons/sort.svg
)
