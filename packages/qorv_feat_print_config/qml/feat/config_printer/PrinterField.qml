import QtQuick
import Qorv.Core
import Qorv.Shared

// A labelled field of the printer form bound to the controller's text: `value` follows the
// controller, edits go back through `valueEdited`. The checks are the controller's: `error` is
// the message of its last validation (empty: accepted), shown as soon as it changes.
QORVInputWithLabel {
    id: root

    property string value
    property string error
    property string label
    property string hint
    property bool last: false

    signal valueEdited(string text)

    textModel: QORVInputTextModel {
        id: textModel
        hintText: root.hint
        maxLines: 1
        iconNextInputAction: root.last ? QORVInputTextModel.Done : QORVInputTextModel.Next
        border: ({ radius: 8, width: 1, color: Theme.border })
        contentPadding: ({ horizontal: 12, vertical: 12 })
        validator: (text) => root.error
    }
    labelModel: QORVInputLabelModel {
        label: root.label
        isValidate: true
    }

    Component.onCompleted: textModel.text = root.value
    onValueChanged: if (textModel.text !== root.value) textModel.text = root.value
    onEdited: (text) => root.valueEdited(text)
    onErrorChanged: root.validate()
}
