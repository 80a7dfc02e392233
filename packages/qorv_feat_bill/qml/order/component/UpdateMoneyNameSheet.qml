import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The discount name of the money editor: one field, focused at once, and the confirm button,
// which closes the sheet with the text (the editor returns the name only when it is confirmed).
QORVBottomSheet {
    id: root
    objectName: "updateMoneyName"
    property string text

    ColumnLayout {
        width: parent.width
        spacing: 8
        QORVInputWithLabel {
            id: field
            objectName: "updateMoneyName_field"
            Layout.fillWidth: true
            Layout.topMargin: 8
            labelModel: QORVInputLabelModel {
                label: "order_discountContent"
            }
            textModel: QORVInputTextModel {
                id: fieldText
                text: root.text
                hintText: "voucher_hintNameVoucher"
                maxLines: 1
                autofocus: true
                iconNextInputAction: QORVInputTextModel.Done
            }
            onSubmitted: root.close(fieldText.text)
        }
        QORVElevatedButton {
            objectName: "updateMoneyName_confirm"
            // Named by the opening, so a button of a later opening made at the same address is
            // not taken for this one by the tap guard.
            actionKey: "updateMoneyName/" + root.sheetId + "/confirm"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            text: "order_confirmOrder"
            color: Theme.appPrimaryColor
            onPressed: root.close(fieldText.text)
        }
    }
}
