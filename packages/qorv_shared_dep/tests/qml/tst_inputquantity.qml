import QtQuick
import QtTest
import Qorv.Shared

// The quantity box: plus, minus and typing, its bound, the store's decimals and the empty text.
TestCase {
    id: testCase
    name: "InputQuantity"
    when: windowShown
    visible: true
    width: 500
    height: 200

    Component {
        id: boxComponent
        QORVInputQuantity {
            controller: QORVInputTextModel {}
        }
    }

    SignalSpy { id: changeSpy; signalName: "change" }

    function make(text, props) {
        const box = createTemporaryObject(boxComponent, testCase, props || {})
        box.controller.text = text
        changeSpy.target = box
        changeSpy.clear()
        return box
    }

    function editor(box) {
        return findChild(box, "quantityInput").editor
    }

    function test_buttons_data() {
        return [
            { tag: "minus 3", text: "3", button: "quantityMinus", max: 10, decimals: -1, expected: "2" },
            { tag: "minus 0.5 gives 0", text: "0.5", button: "quantityMinus", max: 10, decimals: -1, expected: "0" },
            { tag: "minus 0 stays 0", text: "0", button: "quantityMinus", max: 10, decimals: -1, expected: "0" },
            { tag: "minus 2.75 at two decimals", text: "2.75", button: "quantityMinus", max: 10, decimals: 2, expected: "1.75" },
            { tag: "plus 3", text: "3", button: "quantityPlus", max: 10, decimals: -1, expected: "4" },
            { tag: "plus at the bound stays", text: "10", button: "quantityPlus", max: 10, decimals: -1, expected: "10" },
            { tag: "plus above the bound gives the bound", text: "12", button: "quantityPlus", max: 10, decimals: -1, expected: "10" },
            { tag: "plus never passes the bound", text: "9.5", button: "quantityPlus", max: 10, decimals: -1, expected: "10" },
            { tag: "plus on an empty box gives 1", text: "", button: "quantityPlus", max: 10, decimals: -1, expected: "1" },
            { tag: "plus regroups", text: "999", button: "quantityPlus", max: 5000, decimals: 0, expected: "1,000" },
        ]
    }
    function test_buttons(data) {
        const box = make(data.text, { maxValue: data.max, lastDecimal: data.decimals })
        mouseClick(findChild(box, data.button))
        compare(box.controller.text, data.expected)
        compare(editor(box).text, data.expected)
        compare(changeSpy.count, 1) // every press reports, also when nothing changed
    }

    function test_typing_data() {
        return [
            { tag: "a number", keys: "12", max: 100, decimals: -1, expected: "12", reports: 2 },
            { tag: "above the bound shows the bound", keys: "150", max: 100, decimals: -1, expected: "100", reports: 3 },
            // "1" reports, "10" reports; the box reports every accepted change.
            { tag: "grouped", keys: "1234", max: 100000, decimals: 0, expected: "1,234", reports: 4 },
            { tag: "decimals by the store's scale", keys: "1.2345", max: 100, decimals: 2, expected: "1.23", reports: 6 },
            // At scale 0 a typed point is dropped at once.
            { tag: "whole numbers at scale 0", keys: "1.6", max: 100, decimals: 0, expected: "16", reports: 3 },
            { tag: "a comma is a point", keys: "2,5", max: 100, decimals: 1, expected: "2.5", reports: 3 },
            // A typed 0 is written but not reported.
            { tag: "a typed 0", keys: "0", max: 100, decimals: -1, expected: "0", reports: 0 },
        ]
    }
    function test_typing(data) {
        const box = make("", { maxValue: data.max, lastDecimal: data.decimals })
        editor(box).forceActiveFocus()
        for (const c of data.keys)
            keyClick(c)
        compare(box.controller.text, data.expected)
        compare(editor(box).cursorPosition, data.expected.length)
        compare(changeSpy.count, data.reports)
    }

    function test_emptied() {
        const box = make("7", { maxValue: 100 })
        editor(box).forceActiveFocus()
        editor(box).cursorPosition = 1
        keyClick(Qt.Key_Backspace)
        compare(box.controller.text, "")
        compare(changeSpy.count, 1) // reported once, and the text stays empty
    }

    function test_blocked() {
        const box = make("4", { maxValue: 10, isBlockTap: true })
        mouseClick(findChild(box, "quantityPlus"))
        mouseClick(findChild(box, "quantityMinus"))
        editor(box).forceActiveFocus()
        keyClick("5")
        compare(box.controller.text, "4")
        compare(changeSpy.count, 0)
        compare(findChild(box, "quantityPlus").opacity, 0.38)
        compare(findChild(box, "quantityMinus").opacity, 0.38)
    }

    function test_noPlus() {
        const box = make("4", { maxValue: 10, isCanPlus: false })
        mouseClick(findChild(box, "quantityPlus"))
        compare(box.controller.text, "4")
        compare(findChild(box, "quantityPlus").opacity, 0.38)
        compare(findChild(box, "quantityMinus").opacity, 1)
        mouseClick(findChild(box, "quantityMinus"))
        compare(box.controller.text, "3")
        compare(changeSpy.count, 1)
    }

    function test_width() {
        const box = make("12", { maxValue: 50 })
        compare(box.width, 100 + 4 * 2)
        verify(!findChild(box, "quantityMax").visible)
        box.showMaxValue = true
        compare(box.width, 100 + 4 * 2 + 24)
        verify(findChild(box, "quantityMax").visible)
        compare(findChild(box, "quantityMax").text, "/50")
        box.width = 150
        compare(box.width, 150)
        compare(box.height, 32)
    }

    Component {
        id: storeBox
        InputQuantity {
            controller: QORVInputTextModel { text: "1" }
        }
    }

    function test_storeDefaults() {
        const box = createTemporaryObject(storeBox, testCase)
        compare(box.maxValue, QuantityRules.noMax)
        compare(box.lastDecimal, QuantityRules.storeScale)
        box.maxVal = 3
        compare(box.maxValue, 3)
    }
}
