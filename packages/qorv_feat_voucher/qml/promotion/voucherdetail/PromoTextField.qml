import QtQuick
import Qorv.Core
import Qorv.Shared

// A labelled field of the promotion form bound to one text of the form controller: `value`
// follows the controller, edits go back through `valueEdited`. A required field refuses an empty
// text with its label followed by " không được để trống!"; `externalError` (the controller's own
// message for the field) shows under it as soon as it is set. A `readOnly` field is changed only
// through what its tap opens; a `number` field takes money digits (thousands grouped as typed).
QORVInputWithLabel {
    id: root

    property string value
    property string label
    property string hint
    property bool required: false
    property bool readOnly: false
    property bool number: false
    property string externalError: ""
    property int nextAction: QORVInputTextModel.Next
    property Component trailing: null

    signal valueEdited(string text)

    // Writes a text into the field as shown, without waiting for the controller.
    function show(text: string) {
        textModel.text = text
    }

    textModel: QORVInputTextModel {
        id: textModel
        hintText: Tr.t(root.hint)
        maxLines: 1
        readOnly: root.readOnly
        showCursor: !root.readOnly
        showSuffixIcon: root.trailing !== null
        inputFormatters: root.number ? 4 : 0
        textInputType: root.number ? QORVInputTextModel.Number : QORVInputTextModel.Text
        iconNextInputAction: root.nextAction
        border: ({ radius: 8, width: 1, color: Theme.border })
        contentPadding: ({ horizontal: 12, vertical: 12 })
        trailing: root.trailing
        validator: (text) => root.externalError !== "" ? root.externalError
                             : root.required && text.length === 0 ? Tr.t(root.label) + Tr.t("bills_errorEmpty") : ""
    }
    labelModel: QORVInputLabelModel {
        label: root.label
        isValidate: root.required
    }

    // While the field hands an edit on, the value coming back from the controller is that edit
    // (in its stored form, "150000" for "150,000"): the field keeps what the user sees.
    property bool handingOn: false

    Component.onCompleted: textModel.text = root.value
    onValueChanged: if (!root.handingOn && textModel.text !== root.value) textModel.text = root.value
    onExternalErrorChanged: if (root.externalError !== "") root.validate()
    onEdited: (text) => {
        root.handingOn = true
        root.valueEdited(text)
        root.handingOn = false
    }
}
