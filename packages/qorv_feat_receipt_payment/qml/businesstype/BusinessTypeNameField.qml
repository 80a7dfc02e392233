import QtQuick
import Qorv.Core
import Qorv.Shared

// The required "Tên phân loại" input of the addition and rename sheets, bound to one of the
// picker's names: `value` follows the controller, edits go back through `valueEdited`; `error`
// is the controller's message (empty: accepted).
QORVInputWithLabel {
    id: root

    property string value
    property string error
    property string hint

    signal valueEdited(string text)

    textModel: QORVInputTextModel {
        id: textModel
        hintText: Tr.t(root.hint)
        maxLines: 1
        autofocus: true
        border: ({ radius: 8, width: 1, color: Theme.border })
        contentPadding: ({ horizontal: 12, vertical: 12 })
        validator: (text) => root.error
    }
    labelModel: QORVInputLabelModel {
        label: "receiptPayment_typeName"
        isValidate: true
    }

    Component.onCompleted: textModel.text = root.value
    onValueChanged: if (textModel.text !== root.value) textModel.text = root.value
    onEdited: (text) => root.valueEdited(text)
    onErrorChanged: root.validate()
}
