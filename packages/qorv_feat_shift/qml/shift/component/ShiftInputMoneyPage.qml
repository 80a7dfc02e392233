import QtQuick
import Qorv.Core
import Qorv.Shared
import Qorv.Shift

// The money form of opening or closing a shift: the date (open only), the required amount, the
// optional note and the keypad. The keypad's confirm key and the note's action key confirm.
Column {
    id: root
    objectName: "shiftInputMoneyPage"
    required property ShiftInputMoneyCtrl controller
    spacing: 12
    topPadding: 8
    bottomPadding: 8

    Connections {
        target: root.controller
        function onInvalid() {
            amount.validate()
        }
    }

    Row {
        objectName: "shiftInputMoneyDate"
        visible: root.controller.isOpenAction
        spacing: 6
        QORVIcon {
            anchors.verticalCenter: parent.verticalCenter
            source: QORVAssets.url("packages/qorv_assets/icon_figma/evaCalendarFill0.svg")
            color: Theme.textInactive
            size: 18
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t("shift_createDate") + ": " + root.controller.createDate
            color: Theme.textInactive
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
    }

    QORVInputTextModel {
        id: amountText
        validator: (text) => root.controller.validateAmount(text)
    }
    QORVInputNumber {
        id: amount
        objectName: "shiftInputMoneyAmount"
        width: root.width
        model: QORVInputNumberModel {
            label: root.controller.amountLabel
            notifier: root.controller.numericKeyboard
            textModel: amountText
            isValidate: true
            autofocus: true
            lastDecimal: 0
        }
    }

    QORVInputWithLabel {
        objectName: "shiftInputMoneyNote"
        width: root.width
        textModel: root.controller.noteModel
        labelModel: QORVInputLabelModel {
            label: "shift_shiftNote"
        }
        onSubmitted: root.controller.confirmFunc()
    }

    // The application's keypad, while the system's own keyboard is hidden.
    NumericKeyboardPanel {
        objectName: "shiftInputMoneyKeypad"
        width: root.width
        visible: Qt.inputMethod.keyboardRectangle.height === 0
        keyboard: root.controller.numericKeyboard
    }
}
