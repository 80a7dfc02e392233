import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared

// The one-field sheet (UpdateText::buildUpdate): the caller's label above one field (number
// keyboard, focused at once, no input filter) and the confirm button, which closes the sheet with
// the text as typed. The caller checks it.
QORVBottomSheet {
    id: root
    objectName: "updateText"
    property string label
    property string text

    isMiniSize: true
    isFitContent: true

    ColumnLayout {
        width: parent.width
        spacing: 8
        QORVInputWithLabel {
            objectName: "updateText_field"
            Layout.fillWidth: true
            Layout.topMargin: 8
            labelModel: QORVInputLabelModel {
                label: root.label
            }
            textModel: QORVInputTextModel {
                id: fieldText
                text: root.text
                textInputType: QORVInputTextModel.Number
                maxLines: 1
                autofocus: true
                iconNextInputAction: QORVInputTextModel.Done
            }
            onSubmitted: root.close(fieldText.text)
        }
        QORVElevatedButton {
            objectName: "updateText_confirm"
            // Named by the opening, so a button of a later opening made at the same address is
            // not taken for this one by the tap guard.
            actionKey: "updateText/" + root.sheetId + "/confirm"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            Layout.bottomMargin: 8
            text: "order_confirmOrder"
            color: Theme.appPrimaryColor
            onPressed: root.close(fieldText.text)
        }
    }
}
