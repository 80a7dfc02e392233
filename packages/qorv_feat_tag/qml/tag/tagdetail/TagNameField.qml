import QtQuick
import Qorv.Core
import Qorv.Shared

// The kind's name, labelled "Tên thẻ" with its red star, bound to the controller's text: `value`
// follows the controller, edits go back through `valueEdited`, the done key through `done`. The
// check is the controller's, made when saving: `error` is its message (empty: accepted).
QORVInputWithLabel {
    id: root

    property string value
    property string error

    signal valueEdited(string text)
    signal done()

    textModel: QORVInputTextModel {
        id: textModel
        hintText: Tr.t("tag_nameTag")
        maxLines: 1
        iconNextInputAction: QORVInputTextModel.Done
        border: ({ radius: 8, width: 1, color: Theme.border })
        contentPadding: ({ horizontal: 12, vertical: 12 })
        validator: (text) => root.error
    }
    labelModel: QORVInputLabelModel {
        label: "tag_nameTag"
        isValidate: true
    }

    Component.onCompleted: textModel.text = root.value
    onValueChanged: if (textModel.text !== root.value) textModel.text = root.value
    onEdited: (text) => root.valueEdited(text)
    onSubmitted: root.done()
    onErrorChanged: root.validate()
}
