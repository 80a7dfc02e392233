import QtQuick
import Qorv.Core
import Qorv.Shared

// A labelled one-line input of the store form bound to one of the controller's texts: `value`
// follows the controller, edits go back through `valueEdited`. The check is the controller's:
// `error` is its message (empty: accepted).
QORVInputWithLabel {
    id: root

    property string value
    property string error
    property string label
    property bool required: false
    property int inputCode: 0
    property int maxLength: 0
    property int keyboard: QORVInputTextModel.Text

    signal valueEdited(string text)

    textModel: QORVInputTextModel {
        id: textModel
        hintText: Tr.t(root.label)
        maxLines: 1
        maxLength: root.maxLength
        inputFormatters: root.inputCode
        textInputType: root.keyboard
        iconNextInputAction: QORVInputTextModel.Next
        border: ({ radius: 8, width: 1, color: Theme.border })
        contentPadding: ({ horizontal: 12, vertical: 12 })
        validator: (text) => root.error
    }
    labelModel: QORVInputLabelModel {
        label: root.label
        isValidate: root.required
    }

    Component.onCompleted: textModel.text = root.value
    onValueChanged: if (textModel.text !== root.value) textModel.text = root.value
    onEdited: (text) => root.valueEdited(text)
    onErrorChanged: root.validate()
}
