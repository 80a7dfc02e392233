import QtQuick
import Qorv.Core
import Qorv.Shared

// One field of the policy's edit sheet, labelled, bound to the controller's text: `value`
// follows the controller, edits go back through `valueEdited` (the controller regroups them).
// `error` is the controller's message (empty: accepted), shown under the field when it changes.
QORVInputWithLabel {
    id: root

    property string value
    property string error
    property string label
    property bool required: false
    property bool editable: true
    // The input code: 6 money digits and ".", 1 digits only.
    property int formatters: 6

    signal valueEdited(string text)

    textModel: QORVInputTextModel {
        id: textModel
        maxLines: 1
        enable: root.editable
        inputFormatters: root.formatters
        textInputType: QORVInputTextModel.Number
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
