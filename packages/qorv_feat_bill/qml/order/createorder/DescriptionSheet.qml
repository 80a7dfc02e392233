import QtQuick
import Qorv.Core
import Qorv.Shared

// The description sheet: a labelled field of up to 512 characters that grows over several lines,
// and "Xác nhận", which closes the sheet with the text (the controller trims it).
QORVBottomSheet {
    id: root
    objectName: "createOrder_descriptionSheet"
    property string description
    // The text given back (not on a close by other means).
    signal accepted(string text)
    title: "order_description"
    isMiniSize: true
    miniSizeHeight: 300

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 16
        QORVInputWithLabel {
            objectName: "createOrder_descriptionSheet_text"
            width: parent.width
            labelModel: QORVInputLabelModel { label: "order_hintDescription" }
            textModel: QORVInputTextModel {
                id: text
                text: root.description
                hintText: "order_hintDescription"
                maxLength: 512
                maxLines: 4
            }
        }
        QORVElevatedButton {
            objectName: "createOrder_descriptionSheet_confirm"
            width: parent.width
            text: "order_confirmOrder"
            color: Theme.appPrimaryColor
            onPressed: {
                root.accepted(text.text)
                root.close(text.text)
            }
        }
    }
}
