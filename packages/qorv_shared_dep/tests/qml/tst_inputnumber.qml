import QtQuick
import QtTest
import Qorv.Shared

// The number field regroups its text on every edit and keeps the caret among the digits.
TestCase {
    id: testCase
    name: "InputNumber"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: numberComponent
        QORVInputNumber {
            width: 360
            model: QORVInputNumberModel {
                label: "Số tiền"
                notifier: NumericKeyboard {}
                textModel: QORVInputTextModel {}
            }
        }
    }

    SignalSpy { id: editedSpy; signalName: "edited" }

    function make(props) {
        const input = createTemporaryObject(numberComponent, testCase)
        for (const k in props)
            input.model[k] = props[k]
        editedSpy.target = input
        editedSpy.clear()
        input.editor.forceActiveFocus()
        return input
    }

    function typeKeys(keys) {
        for (const c of keys)
            keyClick(c)
    }

    function test_typing_data() {
        return [
            { tag: "whole: grouped while typing", decimals: 0, keys: "1234567", expected: "1,234,567" },
            { tag: "whole: letters and points refused", decimals: 0, keys: "12a.3", expected: "123" },
            { tag: "decimals allowed up to 6", decimals: -1, keys: "1.12345678", expected: "1.123456" },
            { tag: "a trailing comma is a point", decimals: -1, keys: "12,", expected: "12." },
            { tag: "two decimals", decimals: 2, keys: "1234.567", expected: "1,234.56" },
            { tag: "a leading zero goes", decimals: 0, keys: "05", expected: "5" },
        ]
    }
    function test_typing(data) {
        const input = make({ lastDecimal: data.decimals })
        compare(input.model.inputCode, data.decimals === 0 ? 1 : 6)
        typeKeys(data.keys)
        compare(input.editor.text, data.expected)
        compare(input.keyboard.text, data.expected) // the keypad edits the same text
        compare(input.editor.cursorPosition, data.expected.length)
    }

    function test_bound() {
        const input = make({ lastDecimal: 0, customMaxValue: 1000000 })
        typeKeys("2000000")
        compare(input.editor.text, "1,000,000")
    }

    function test_reportsTheTypedText() {
        const input = make({ lastDecimal: 0 })
        typeKeys("1234")
        compare(editedSpy.count, 4)
        compare(editedSpy.signalArguments[3][0], "1234") // as typed, before the regrouping
    }

    function test_caretStaysAmongTheDigits_data() {
        return [
            // "1,234,567": the caret after "1" (1), type 9: after "19" in "19,234,567".
            { tag: "insert after the first digit", caret: 1, key: "9", expected: "19,234,567", caretAfter: 2 },
            // the caret after "1,2" (3), type 0: "12,034,567", after "120".
            { tag: "insert mid group", caret: 3, key: "0", expected: "12,034,567", caretAfter: 4 },
            // backspace after "1,23" (4): "124,567", caret after "12".
            { tag: "backspace mid group", caret: 4, key: Qt.Key_Backspace, expected: "124,567", caretAfter: 2 },
            // at the end the caret stays at the end.
            { tag: "typing at the end", caret: 9, key: "8", expected: "12,345,678", caretAfter: 10 },
        ]
    }
    function test_caretStaysAmongTheDigits(data) {
        const input = make({ lastDecimal: 0 })
        typeKeys("1234567")
        input.editor.cursorPosition = data.caret
        keyClick(data.key)
        compare(input.editor.text, data.expected)
        compare(input.editor.cursorPosition, data.caretAfter)
    }

    function test_requiredEmptied() {
        const input = make({ isValidate: true, lastDecimal: 0 })
        input.keyboard.text = "5,000"
        verify(input.validate())
        input.keyboard.clearEntry() // "CE" of the keypad
        compare(input.editor.text, "")
        verify(!input.validate())
        compare(input.errorText, "Số tiền không được để trống!")
    }

    function test_readOnly() {
        const input = make({ lastDecimal: 0 })
        input.model.textModel.readOnly = true
        input.keyboard.text = "10"
        typeKeys("55")
        compare(input.editor.text, "10")
        verify(input.editor.readOnly)
    }

    function test_editableOnTheDesktop() {
        const input = make({})
        compare(input.editor.readOnly, !InputFormatter.isDesktopPlatform)
    }
}
