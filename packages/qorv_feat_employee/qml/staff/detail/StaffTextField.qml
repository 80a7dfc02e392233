import QtQuick
import Qorv.Core
import Qorv.Shared

// A labelled one-line input of the staff form bound to one of the controller's texts: `value`
// follows the controller, edits go back through `valueEdited`. The check is the controller's:
// `error` is its message (empty: accepted).
QORVInputWithLabel {
    id: root

    property string value
    property string error
    property string label
    property string hint
    property bool required: false
    property bool readOnly: false
    property int inputCode: 0
    property int maxLength: 0
    property int keyboard: QORVInputTextModel.Text

    signal valueEdited(string text)

    textModel: QORVInputTextModel {
        id: textModel
        hintText: Tr.t(root.hint)
        maxLines: 1
        maxLength: root.maxLength
        inputFormatters: root.inputCode
        textInputType: root.keyboard
        readOnly: root.readOnly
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
