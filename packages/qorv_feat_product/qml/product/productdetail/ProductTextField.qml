import QtQuick
import Qorv.Core
import Qorv.Shared

// A labelled text input of the product form bound to one of the controller's texts: `value`
// follows the controller, edits go back through `valueEdited`. A required field refuses an
// empty text with its label followed by " không được để trống!"; `noEmoji` drops emoji from
// every edit.
QORVInputWithLabel {
    id: root

    property string value
    property string label
    property string hint
    property bool required: false
    property bool noEmoji: false
    property int maxLength: 0
    property int nextAction: QORVInputTextModel.Next
    property Component trailing: null

    signal valueEdited(string text)

    function stripEmoji(text: string): string {
        return text.replace(/[\uD800-\uDFFF]|[\u2600-\u27BF]|[\uFE0F\u200D]/g, "")
    }

    textModel: QORVInputTextModel {
        id: textModel
        hintText: Tr.t(root.hint)
        maxLines: 1
        maxLength: root.maxLength
        iconNextInputAction: root.nextAction
        border: ({ radius: 8, width: 1, color: Theme.border })
        contentPadding: ({ horizontal: 12, vertical: 12 })
        trailing: root.trailing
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
        const clean = root.noEmoji ? root.stripEmoji(text) : text
        if (clean !== text)
            textModel.text = clean
        root.valueEdited(clean)
    }
}
