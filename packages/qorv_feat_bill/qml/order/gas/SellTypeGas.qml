pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qorv.Core
import Qorv.Shared
import Qorv.Bill

// The fuel panel of a gas store: sell by money or by litre, the value typed or one of the
// suggestions. It shows the fuel selling's values and hands the cashier's choices to it.
Column {
    id: root
    objectName: "sellTypeGas"
    required property CreateOrderCtrl controller
    // Six suggestions a row on the desktop, four on a phone.
    property bool wide: false
    readonly property SellGasController gas: root.controller.gas
    readonly property bool byLiter: root.gas !== null && root.gas.sellType === 1

    width: parent ? parent.width : 360
    spacing: 8
    topPadding: 8
    bottomPadding: 8

    RowLayout {
        x: 8
        width: parent.width - 16
        spacing: 4
        Text {
            text: Tr.t("gas_sellBy")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.textPrimary
        }
        Repeater {
            model: ["gas_money", "gas_liter"]
            delegate: QORVRadioButton {
                id: mode
                required property string modelData
                required property int index
                objectName: "sellTypeGas_mode_" + mode.index
                label: mode.modelData
                selected: root.gas !== null && root.gas.sellType === mode.index
                onTap: root.gas.switchSellType(mode.index)
            }
        }
        Item {
            Layout.fillWidth: true
        }
    }

    QORVTextInput {
        id: value
        objectName: "sellTypeGas_value"
        x: 8
        width: parent.width - 16
        height: 56
        fontSize: 22
        autofocus: false
        text: root.gas ? root.gas.valueText : ""
        editor.font.weight: Font.Bold
        editor.inputMethodHints: root.byLiter ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly
        editor.validator: RegularExpressionValidator {
            regularExpression: root.byLiter ? /[0-9.,]*/ : /[0-9,]*/
        }
        suffixIcon: Component {
            Text {
                objectName: "sellTypeGas_unit"
                rightPadding: 8
                text: root.byLiter ? Tr.t("gas_liter") : Tr.t("bills_vnd")
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.weight: Font.Bold
                color: Theme.textPrimary
            }
        }
        onEdited: typed => {
            const shown = root.gas.typeValue(typed)
            if (value.editor.text !== shown)
                value.editor.text = shown
            value.editor.cursorPosition = value.editor.text.length
        }
    }

    Grid {
        id: grid
        x: 8
        width: parent.width - 16
        columns: root.wide ? 6 : 4
        spacing: 8
        Repeater {
            model: root.gas ? root.gas.recommendations : []
            delegate: QORVButtonBorder {
                id: suggestion
                required property var modelData
                required property int index
                // Read again with each choice: the value's text changes with it.
                readonly property bool chosen: root.gas !== null && root.gas.valueText !== null
                                               && root.gas.checkSelected(suggestion.modelData)
                objectName: "sellTypeGas_suggestion_" + suggestion.index
                width: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
                height: 80
                text: Currency.foreign(suggestion.modelData)
                fontSize: 16
                fontWeight: suggestion.chosen ? Font.Bold : Font.Normal
                textColor: suggestion.chosen ? Theme.appPrimaryColor : Theme.textPrimary
                borderColor: suggestion.chosen ? Theme.appPrimaryColor : Theme.divider
                onTap: root.gas.selectMoney(suggestion.modelData)
            }
        }
    }
}
