import QtQuick
import Qorv.Core
import Qorv.Shared

// The buyer sheet: one labelled field with the buyer's name and "Đồng ý", which closes the sheet
// with the text as typed (an empty text included).
QORVBottomSheet {
    id: root
    objectName: "createOrder_buyerSheet"
    property string buyerName
    // The text given back (not on a close by other means).
    signal accepted(string text)
    title: "order_buyer"
    isMiniSize: true
    miniSizeHeight: 220

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 16
        QORVInputWithLabel {
            objectName: "createOrder_buyerSheet_name"
            width: parent.width
            labelModel: QORVInputLabelModel { label: "order_buyerName" }
            textModel: QORVInputTextModel {
                id: name
                text: root.buyerName
                hintText: "customerDetail_hintCusName"
                maxLines: 1
            }
        }
        QORVElevatedButton {
            objectName: "createOrder_buyerSheet_accept"
            width: parent.width
            text: "label_accept"
            color: Theme.appPrimaryColor
            onPressed: {
                root.accepted(name.text)
                root.close(name.text)
            }
        }
    }
}
