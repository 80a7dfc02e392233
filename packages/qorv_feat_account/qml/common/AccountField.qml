pragma ComponentBehavior: Bound
import QtQuick
import Qorv.Core
import Qorv.Shared

// A labelled field of the account forms (rounded outline border) bound to a controller's text:
// `value` follows the controller, edits go back through `valueEdited`. The checks are the
// controller's: `error` is the message of its last validation, shown once it is set.
QORVInputWithLabel {
    id: root

    property string value
    property string error
    property string label
    property string hint
    property bool required: false
    property url icon
    property int kind: 0
    property int keyboard: QORVInputTextModel.Text
    property bool password: false
    // Enter submits the form instead of moving to the next field.
    property bool last: false

    signal valueEdited(string text)

    function focusField() {
        if (root.input.editor)
            root.input.editor.forceActiveFocus()
    }

    textModel: QORVInputTextModel {
        id: textModel
        hintText: root.hint
        prefixIcon: root.icon
        inputFormatters: root.kind
        textInputType: root.keyboard
        isPassword: root.password
        iconNextInputAction: root.last ? QORVInputTextModel.Done : QORVInputTextModel.Next
        border: ({ radius: 8, width: 1, color: Theme.border })
        validator: (text) => root.error === "" ? "" : Tr.t(root.error)
    }
    labelModel: QORVInputLabelModel {
        label: root.label
        isValidate: root.required
    }

    Component.onCompleted: textModel.text = root.value
    onValueChanged: if (textModel.text !== root.value) textModel.text = root.value
    onEdited: (text) => root.valueEdited(text)
    // A failed validation shows its message at once, also on a field never touched.
    onErrorChanged: if (root.error !== "") root.validate()
}
