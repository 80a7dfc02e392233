# The member-card management screen: phone tabs and wide panes.
qt_target_qml_sources(qorv_feat_tag
    QML_FILES
        qml/tag/tagmanage/TagManagePage.qml
        qml/tag/tagmanage/TagManagePageM.qml
        qml/tag/tagmanage/TagManagePageW.qml
    RESOURCES
        qml/tag/tagmanage/icons/policy.svg
)
