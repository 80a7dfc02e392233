import QtQuick
import Qorv.Core
import Qorv.Shared

// A money or count input of the product form: the shared number input over a keypad logic of its
// own (the store's decimals, with the decimal-point key). Typed text and keypad keys are regrouped
// as money and handed to the controller. On a phone the page gives its keypad host, so the field
// is typed on the keypad with the form's save bar above the keys; a wide layout gives none and
// the field is typed directly. A required empty field is refused with its label followed by
// " không được để trống!"; a required field the regrouping marked "Lỗi" is refused as too large.
QORVInputNumber {
    id: root

    property string value
    property string label
    property string hint
    property bool required: false
    property int decimals: 0
    // The keypad logic that holds the field's text.
    readonly property NumericKeyboard keys: keys

    signal valueEdited(string text)

    NumericKeyboard {
        id: keys
        isPercent: true
        lastDecimal: root.decimals
    }

    model: QORVInputNumberModel {
        label: root.label
        hintText: Tr.t(root.hint)
        isValidate: root.required
        notifier: keys
        lastDecimal: root.decimals
        textModel: QORVInputTextModel {
            validator: (text) => {
                if (!root.required)
                    return ""
                if (text.trim().length === 0)
                    return Tr.t(root.label) + Tr.t("bills_errorEmpty")
                return text === Tr.t("bills_error") ? Tr.t("bills_errorDataOverload") : ""
            }
        }
    }

    // The controller's text (a loaded product, a reset form) comes into the keypad's; an edit goes
    // the other way once the keypad holds the regrouped text.
    function pull() {
        if (keys.text !== root.value)
            keys.text = root.value
    }
    Component.onCompleted: root.pull()
    onValueChanged: root.pull()
    onEdited: root.valueEdited(keys.text)
}
