import QtQuick
import Qorv.Core
import Qorv.Shared

// A money or count input of the product form: typed text is regrouped as money with the store's
// decimals and handed to the controller. A required empty field is refused with its label
// followed by " không được để trống!"; the regrouping holds the value to the shared bound.
QORVInputWithLabel {
    id: root

    property string value
    property string label
    property string hint
    property bool required: false
    property int decimals: 0

    signal valueEdited(string text)

    textModel: QORVInputTextModel {
        id: textModel
        hintText: Tr.t(root.hint)
        maxLines: 1
        textInputType: QORVInputTextModel.DecimalNumber
        iconNextInputAction: QORVInputTextModel.Next
        border: ({ radius: 8, width: 1, color: Theme.border })
        contentPadding: ({ horizontal: 12, vertical: 12 })
        validator: (text) => root.required && text.trim().length === 0
                             ? Tr.t(root.label) + Tr.t("bills_errorEmpty") : ""
    }
    labelModel: QORVInputLabelModel {
        label: root.label
        isValidate: root.required
    }

    Component.onCompleted: textModel.text = root.value
    onValueChanged: if (textModel.text !== root.value) textModel.text = root.value
    onEdited: (text) => {
        const editor = root.input.editor
        const r = InputFormatter.regroup(text, editor ? editor.cursorPosition : text.length, root.decimals,
                                         undefined)
        root.input.setEdit(r.text, r.cursor)
        root.valueEdited(r.text)
    }
}
