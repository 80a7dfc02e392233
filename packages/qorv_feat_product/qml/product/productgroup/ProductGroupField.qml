import QtQuick
import Qorv.Core
import Qorv.Shared

// A labelled plain-text field of the group form, bound to the controller's text: `value` follows
// the controller, edits go back through `valueEdited`. The check is the controller's, made when
// saving: `error` is its message (empty: accepted), shown under the field as soon as it changes.
QORVInputWithLabel {
    id: root

    property string label
    property string hint
    property bool required: false
    property string value
    property string error
    property int action: QORVInputTextModel.Next
    property QtObject nextNode: null
    readonly property Item editor: root.input.editor

    signal valueEdited(string text)

    textModel: QORVInputTextModel {
        id: textModel
        hintText: Tr.t(root.hint)
        maxLines: 1
        iconNextInputAction: root.action
        nextNode: root.nextNode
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
