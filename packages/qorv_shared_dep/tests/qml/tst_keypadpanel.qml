import QtQuick
import QtTest
import Qorv.Shared

// The keypad panel driving a number field through the page's keypad host.
TestCase {
    id: testCase
    name: "KeypadPanel"
    when: windowShown
    visible: true
    width: 420
    height: 700

    Component {
        id: page
        Item {
            id: pageRoot
            width: 400
            height: 680
            property alias keys: keys
            property alias field: field
            property alias host: host
            NumericKeyboard { id: keys; typeFormatInput: 0 }
            QORVInputNumber {
                id: field
                width: 380
                keypadHost: host
                model: QORVInputNumberModel {
                    label: "Tiền mặt"
                    lastDecimal: 0
                    notifier: keys
                    textModel: QORVInputTextModel {}
                }
            }
            KeypadHost {
                id: host
                objectName: "host"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }
    }

    SignalSpy { id: confirmed; signalName: "confirmed" }
    SignalSpy { id: edited; signalName: "edited" }

    function open() {
        const p = createTemporaryObject(page, testCase)
        p.field.editor.forceActiveFocus()
        tryVerify(() => p.host.shown)
        // The keys are placed once the panel has been laid out.
        tryVerify(() => findChild(p.host, "keypadDone").y > 0)
        confirmed.clear()
        confirmed.target = p.keys
        edited.clear()
        edited.target = p.field
        return p
    }

    function tap(p, name) {
        const key = findChild(p.host, name)
        verify(key, name)
        mouseClick(key)
    }

    function test_digitsAndSuggestions() {
        const p = open()

        verify(findChild(p.host, "keypadPanel").visible)
        tap(p, "keypadKey_5")
        compare(p.field.editor.text, "5")
        tap(p, "keypadKey_000")
        compare(p.field.editor.text, "5,000")
        compare(p.keys.suggestionTexts, ["50,000", "500,000", "5,000,000"])
        compare(findChild(p.host, "keypadSuggestion_2").text, "5,000,000")
        tap(p, "keypadSuggestion_1")
        compare(p.field.editor.text, "500,000")
        compare(p.field.editor.cursorPosition, 7)
        // The field heard every key, and still has the focus.
        compare(edited.count, 3)
        verify(p.field.editor.activeFocus)
    }

    function test_backspaceAndClear() {
        const p = open()
        tap(p, "keypadKey_7")
        compare(p.field.editor.text, "7")
        tap(p, "keypadBackspace")
        compare(p.field.editor.text, "0") // backspace on one character gives 0
        tap(p, "keypadKey_1")
        tap(p, "keypadKey_2")
        tap(p, "keypadKey_3")
        tap(p, "keypadKey_4")
        compare(p.field.editor.text, "1,234")
        tap(p, "keypadBackspace")
        compare(p.field.editor.text, "123")
        tap(p, "keypadClear")
        compare(p.field.editor.text, "") // CE empties the field: not "0"
        compare(p.keys.text, "")
    }

    function test_editsAtTheFieldsCaret() {
        const p = open()
        p.keys.text = "1,234"
        compare(p.field.editor.text, "1,234")
        p.field.editor.cursorPosition = 1 // after the "1"
        tap(p, "keypadKey_9")
        compare(p.field.editor.text, "19,234")
    }

    function test_done() {
        const p = open()
        tap(p, "keypadKey_8")
        tap(p, "keypadDone")
        compare(confirmed.count, 1)
        verify(!p.field.editor.activeFocus)
        verify(!p.host.shown)
        compare(p.field.editor.text, "8")
    }

    function test_readOnlyKeypadLeavesTheField() {
        const p = open()
        p.keys.text = "2,500"
        p.keys.isReadOnly = true
        tap(p, "keypadKey_1")
        tap(p, "keypadBackspace")
        tap(p, "keypadClear")
        tap(p, "keypadSuggestion_0")
        compare(p.field.editor.text, "2,500")
        // Each key still reports the (unchanged) text.
        compare(edited.count, 4)
        compare(edited.signalArguments[3][0], "2,500")
    }

    function test_percentKeys() {
        const p = open()
        p.keys.typeFormatInput = 1
        p.keys.isPercent = true
        p.keys.lastDecimal = 2
        verify(findChild(p.host, "keypadKey_."))
        tap(p, "keypadKey_1")
        tap(p, "keypadKey_.")
        tap(p, "keypadKey_2")
        tap(p, "keypadKey_5")
        compare(p.field.editor.text, "1.25")
        tap(p, "keypadKey_7") // a third decimal is refused
        compare(p.field.editor.text, "1.25")
        tap(p, "keypadKey_.") // so is a second point
        compare(p.field.editor.text, "1.25")
    }

    function test_keysBetweenDoNothing() {
        const p = open()
        const panel = findChild(p.host, "keypadPanel")
        mouseClick(panel, 1, 1)
        compare(p.field.editor.text, "")
        verify(p.field.editor.activeFocus)
        compare(panel.height, 300)
    }
}
