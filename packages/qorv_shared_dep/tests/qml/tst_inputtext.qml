import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import Qorv.Shared

TestCase {
    id: testCase
    name: "InputText"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: labelled
        QORVInputWithLabel {
            width: 300
            textModel: QORVInputTextModel {}
            labelModel: QORVInputLabelModel {}
        }
    }

    Component {
        id: plain
        QORVInputText {
            width: 300
            model: QORVInputTextModel {}
        }
    }

    Component {
        id: trailingIcon
        QQC2.Label { objectName: "trailingMark"; text: "VND" }
    }

    function field(input) {
        return findChild(input, "inputTextField")
    }

    function typeText(input, keys) {
        const f = field(input)
        f.forceActiveFocus()
        for (const c of keys)
            keyClick(c)
    }

    function test_codes_data() {
        return [
            { tag: "plain text", code: 0, max: -1, keys: "Xin chao", expected: "Xin chao" },
            { tag: "plain text limit", code: 0, max: 5, keys: "abcdefgh", expected: "abcde" },
            { tag: "whole numbers", code: 1, max: 3, keys: "12a34", expected: "123" },
            { tag: "tax code mask", code: 2, max: -1, keys: "01234567890", expected: "0123456789-0" },
            { tag: "tax code drops a typed dash", code: 2, max: -1, keys: "01234-567890", expected: "0123456789-0" },
            { tag: "codes and user names", code: 3, max: -1, keys: "ab_c-1.2 x!", expected: "ab_c-1.2x" },
            { tag: "money regroups", code: 4, max: -1, keys: "7654321", expected: "7,654,321" },
            { tag: "money drops a point", code: 4, max: -1, keys: "12.", expected: "12" },
            { tag: "signed whole numbers", code: 5, max: -1, keys: "-12a.5", expected: "-125" },
            { tag: "decimal: trailing comma", code: 6, max: -1, keys: "12,5", expected: "12.5" },
            { tag: "identity card at most 12", code: 7, max: -1, keys: "0123456789012", expected: "012345678901" },
            { tag: "phone at most 14", code: 8, max: -1, keys: "+8491234567890123", expected: "+8491234567890" },
            { tag: "e-mail is plain text", code: 9, max: -1, keys: "a b@c.vn", expected: "a b@c.vn" },
            { tag: "password: no spaces", code: 10, max: -1, keys: "mat khau", expected: "matkhau" },
            { tag: "unknown code", code: 42, max: -1, keys: "x y", expected: "x y" },
        ]
    }

    function test_codes(data) {
        const input = createTemporaryObject(plain, testCase)
        input.model.inputFormatters = data.code
        input.model.maxLength = data.max
        typeText(input, data.keys)
        compare(input.model.text, data.expected)
        compare(field(input).text, data.expected)
        compare(field(input).cursorPosition, data.expected.length)
    }
}
