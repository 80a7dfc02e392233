# The upgrade-policy screen: the page (its route, the phone tab and the wide middle pane), its
# rows, the edit sheet, the type choosers and the wide chooser pane.
qt_target_qml_sources(qorv_feat_tag
    QML_FILES
        qml/tag/tagpolicy/TagPolicyPage.qml
        qml/tag/tagpolicy/TagPolicyBody.qml
        qml/tag/tagpolicy/TagPolicyRow.qml
        qml/tag/tagpolicy/TagPolicyField.qml
        qml/tag/tagpolicy/TagPolicyEditSheet.qml
        qml/tag/tagpolicy/TagPolicyTypeList.qml
        qml/tag/tagpolicy/TagPolicyTypeSheet.qml
        qml/tag/tagpolicy/ChoosePolicyWindow.qml
)
