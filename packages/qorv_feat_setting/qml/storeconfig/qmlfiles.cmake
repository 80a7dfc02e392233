qt_target_qml_sources(qorv_feat_setting QML_FILES
    qml/storeconfig/ConfigPage.qml
    qml/storeconfig/ConfigPageM.qml
    qml/storeconfig/ConfigPageW.qml
    qml/storeconfig/ConfigBody.qml
    qml/storeconfig/InvoiceSection.qml
    qml/storeconfig/SellingSection.qml
    qml/storeconfig/PrinterSection.qml
    qml/storeconfig/ItemLine.qml
    qml/storeconfig/TextNote.qml
    qml/storeconfig/ConfigRow.qml
    qml/storeconfig/ItemLineCheckBox.qml
    qml/storeconfig/ConfigPickerSheet.qml
    qml/storeconfig/PatternPage.qml
)
