# The member-card management screen: phone tabs, wide panes, and the policy's places in them.
qt_target_qml_sources(qorv_feat_tag
    QML_FILES
        qml/tag/tagmanage/TagManagePage.qml
        qml/tag/tagmanage/TagManagePageM.qml
        qml/tag/tagmanage/TagManagePageW.qml
        qml/tag/tagmanage/TagPolicyPane.qml
        qml/tag/tagmanage/TagPolicyChooserPane.qml
    RESOURCES
        qml/tag/tagmanage/icons/policy.svg
)
