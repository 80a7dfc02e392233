import QtQuick
import Qorv.Core
import Qorv.Shared

// The area's name, labelled "Tên khu vực" with its red star, bound to the controller's text:
// `value` follows the controller, edits go back through `valueEdited`. The check is the
// controller's, made when saving: `error` is its message (empty: accepted), shown under the
// field as soon as it changes.
QORVInputWithLabel {
    id: root

    property string value
    property string error

    signal valueEdited(string text)

    textModel: QORVInputTextModel {
        id: textModel
        hintText: Tr.t("processingArea_areaNameHint")
        maxLines: 1
        iconNextInputAction: QORVInputTextModel.Next
        border: ({ radius: 8, width: 1, color: Theme.border })
        contentPadding: ({ horizontal: 12, vertical: 12 })
        validator: (text) => root.error
    }
    labelModel: QORVInputLabelModel {
        label: "processingArea_areaName"
        isValidate: true
    }

    Component.onCompleted: textModel.text = root.value
    onValueChanged: if (textModel.text !== root.value) textModel.text = root.value
    onEdited: (text) => root.valueEdited(text)
    onErrorChanged: root.validate()
}
