import QtQuick
import Qorv.Core
import Qorv.Shared

// A labelled one-line input of the customer form bound to one of the controller's texts: `value`
// follows the controller, edits go back through `valueEdited`. A field with a `rule` shows the
// controller's check of that field once edited (and when the form is checked); `noEmoji` drops
// emoji from every edit.
QORVInputWithLabel {
    id: root

    property string value
    property string label
    property string hint
    property bool required: false
    property bool noEmoji: false
    property bool readOnly: false
    property int inputCode: 0
    property int maxLength: 0
    property int keyboard: QORVInputTextModel.Text
    // The controller's name of the field's check ("name", "phone", …); "" for none.
    property string rule: ""
    property var checker: null
    property color textColor: Theme.textHeading

    signal valueEdited(string text)

    function stripEmoji(text: string): string {
        return text.replace(/[\uD800-\uDFFF]|[\u2600-\u27BF]|[\uFE0F\u200D]/g, "")
    }

    textModel: QORVInputTextModel {
        id: textModel
        hintText: Tr.t(root.hint)
        maxLines: 1
        maxLength: root.maxLength
        inputFormatters: root.inputCode
        textInputType: root.keyboard
        readOnly: root.readOnly
        textColor: root.textColor
        iconNextInputAction: QORVInputTextModel.Next
        border: ({ radius: 8, width: 1, color: Theme.border })
        contentPadding: ({ horizontal: 12, vertical: 12 })
        validator: (text) => root.rule !== "" && root.checker ? root.checker.fieldError(root.rule, text) : ""
    }
    labelModel: QORVInputLabelModel {
        label: root.label
        isValidate: root.required
    }

    Component.onCompleted: textModel.text = root.value
    onValueChanged: if (textModel.text !== root.value) textModel.text = root.value
    onEdited: (text) => {
        const clean = root.noEmoji ? root.stripEmoji(text) : text
        if (clean !== text)
            textModel.text = clean
        root.valueEdited(clean)
    }
}
