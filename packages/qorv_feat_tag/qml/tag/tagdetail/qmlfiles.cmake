# The member-card kind detail: the form, its name field, the after-create prompt and the holder's
# sheet.
qt_target_qml_sources(qorv_feat_tag
    QML_FILES
        qml/tag/tagdetail/TagDetailPage.qml
        qml/tag/tagdetail/TagNameField.qml
        qml/tag/tagdetail/SwitchPageDialog.qml
        qml/tag/tagdetail/TagCustomerSheet.qml
    RESOURCES
        qml/tag/tagdetail/icons/delete.svg
)
