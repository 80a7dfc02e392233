# The template editor: its page, the rows of one template and a row's edit sheet.
qt_target_qml_sources(qorv_feat_print_config
    QML_FILES
        qml/feat/config_print/AdjustModelPage.qml
        qml/feat/config_print/AdjustModelLayout.qml
        qml/feat/config_print/AdjustModelItem.qml
        qml/feat/config_print/PrintConfigBottomSheet.qml
)
