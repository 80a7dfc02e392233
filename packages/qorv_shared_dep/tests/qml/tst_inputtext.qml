import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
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
        id: inLayout
        ColumnLayout {
            width: 300
            QORVInputWithLabel {
                Layout.fillWidth: true
                textModel: QORVInputTextModel {}
                labelModel: QORVInputLabelModel {
                    label: "a very long label text that will surely wrap across the line because it is long"
                    isValidate: true
                }
            }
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

    SignalSpy { id: submittedSpy; signalName: "submitted" }
    SignalSpy { id: nextSpy; signalName: "nextRequested" }
    SignalSpy { id: editedSpy; signalName: "edited" }

    function test_requiredField_data() {
        return [
            { tag: "empty", code: 0, text: "", error: "Tên khách hàng không được để trống!" },
            { tag: "only spaces", code: 0, text: "   ", error: "Tên khách hàng không được để trống!" },
            { tag: "filled", code: 0, text: "An", error: "" },
            // A required field gets only the empty check: a bad phone number passes.
            { tag: "required phone, bad number", code: 8, text: "123", error: "" },
        ]
    }
    function test_requiredField(data) {
        const input = createTemporaryObject(labelled, testCase)
        input.labelModel.label = "Tên khách hàng"
        input.labelModel.isValidate = true
        input.textModel.inputFormatters = data.code
        input.textModel.text = data.text
        compare(input.validate(), data.error === "")
        compare(input.errorText, data.error)
        compare(findChild(input, "inputTextError").text, data.error)
        verify(findChild(input, "inputLabelStar").visible)
    }

    function test_requiredLabelIsTranslated() {
        const input = createTemporaryObject(labelled, testCase)
        input.labelModel.label = "shift_openingCash"
        input.labelModel.isValidate = true
        verify(!input.validate())
        compare(input.errorText, "Tiền mặt đầu ca không được để trống!")
        compare(findChild(input, "inputLabel").text, "Tiền mặt đầu ca")
    }

    function test_optionalChecks_data() {
        return [
            { tag: "phone empty is fine", code: 8, text: "", error: "" },
            { tag: "phone, three digits", code: 8, text: "123", error: "Số điện thoại là số có 10-20 chữ số" },
            { tag: "phone, ten digits", code: 8, text: "0912345678", error: "" },
            { tag: "e-mail", code: 9, text: "an@cuahang", error: "Email không hợp lệ" },
            { tag: "e-mail ok", code: 9, text: "An@CuaHang.vn", error: "" },
            { tag: "identity card, eight digits", code: 7, text: "12345678", error: "Căn cước công dân là số có 9-12 chữ số" },
            { tag: "identity card, nine digits", code: 7, text: "123456789", error: "" },
            { tag: "tax code, nine digits", code: 2, text: "012345678", error: "Mã số thuế gồm 10-13 chữ số" },
            { tag: "tax code, ten digits", code: 2, text: "0123456789", error: "" },
            { tag: "plain text has no check", code: 0, text: "x", error: "" },
        ]
    }
    function test_optionalChecks(data) {
        const input = createTemporaryObject(labelled, testCase)
        input.labelModel.label = "Trường"
        input.textModel.inputFormatters = data.code
        input.textModel.text = data.text
        compare(input.validate(), data.error === "")
        compare(input.errorText, data.error)
        verify(!findChild(input, "inputLabelStar").visible)
    }

    function test_checkRunsAfterTheFirstEdit() {
        const input = createTemporaryObject(labelled, testCase)
        input.labelModel.label = "Số điện thoại"
        input.textModel.inputFormatters = 8
        compare(input.errorText, "") // nothing shown before the user typed
        typeText(input, "091")
        compare(input.errorText, "Số điện thoại là số có 10-20 chữ số")
        typeText(input, "2345678")
        compare(input.errorText, "")
    }

    function test_callersValidatorWins() {
        const input = createTemporaryObject(labelled, testCase)
        input.labelModel.label = "Tên"
        input.labelModel.isValidate = true
        input.textModel.validator = (text) => text === "x" ? "Không được là x" : null
        verify(input.validate()) // empty passes: the default check is not combined
        input.textModel.text = "x"
        verify(!input.validate())
        compare(input.errorText, "Không được là x")
    }

    function test_clearButton() {
        const input = createTemporaryObject(plain, testCase)
        const clear = findChild(input, "inputTextClear")
        verify(!clear.visible)
        editedSpy.target = input
        editedSpy.clear()
        typeText(input, "abc")
        verify(clear.visible)
        mouseClick(clear)
        compare(input.model.text, "")
        compare(field(input).text, "")
        verify(!clear.visible)
        compare(editedSpy.signalArguments[editedSpy.count - 1][0], "")
        // Never on a read-only field, never with a trailing view, nothing at all without a suffix.
        input.model.text = "abc"
        verify(clear.visible)
        input.model.readOnly = true
        verify(!clear.visible)
        input.model.readOnly = false
        input.model.trailing = trailingIcon
        verify(!clear.visible)
        tryVerify(() => findChild(input, "trailingMark") !== null)
        verify(findChild(input, "trailingMark").visible)
        input.model.showSuffixIcon = false
        verify(!findChild(input, "trailingMark").visible)
    }

    // The field's icons do not hold a form's first frame: the prefix is decoded off the GUI
    // thread, and the clear and show-password buttons read theirs only once they show.
    function test_iconsComeOffTheFirstFrame() {
        const input = createTemporaryObject(plain, testCase, {
            "model.isPassword": true,
            "model.prefixIcon": "qrc:/Qorv/Shared/qml/inputs/icons/check.svg"
        })
        const prefix = findChild(input, "inputTextPrefixIcon")
        verify(prefix.visible)
        verify(prefix.asynchronous)
        tryCompare(prefix, "status", Image.Ready)
        compare(prefix.sourceSize, Qt.size(20, 20))
        const eye = findChild(input, "inputTextEye")
        const clear = findChild(input, "inputTextClear")
        verify(!eye.visible)
        verify(!clear.visible)
        compare(eye.icon.source.toString(), "")
        compare(clear.icon.source.toString(), "")
        typeText(input, "a")
        verify(eye.visible)
        verify(clear.visible)
        verify(eye.icon.source.toString().endsWith("icons/visibility_off.svg"))
        verify(clear.icon.source.toString().endsWith("icons/clear.svg"))
        mouseClick(eye)
        verify(eye.icon.source.toString().endsWith("icons/visibility.svg"))
    }

    function test_password() {
        const input = createTemporaryObject(plain, testCase, { "model.isPassword": true })
        verify(input.obscured)
        compare(field(input).echoMode, TextInput.Password)
        typeText(input, "a b")
        compare(input.model.text, "a b")
        const eye = findChild(input, "inputTextEye")
        verify(eye.visible)
        mouseClick(eye)
        verify(!input.obscured)
        compare(field(input).echoMode, TextInput.Normal)
    }

    Component {
        id: twoFields
        Column {
            property alias first: first
            property alias second: second
            width: 300
            QORVInputText {
                id: first
                width: 300
                model: QORVInputTextModel { nextNode: second.editor }
            }
            QORVInputText {
                id: second
                width: 300
                model: QORVInputTextModel { iconNextInputAction: QORVInputTextModel.Done }
            }
        }
    }

    function test_submitActions() {
        const form = createTemporaryObject(twoFields, testCase)
        submittedSpy.target = form.first
        nextSpy.target = form.first
        submittedSpy.clear()
        nextSpy.clear()
        typeText(form.first, "a")
        keyClick(Qt.Key_Return)
        // "next" moves the focus and never submits.
        compare(nextSpy.count, 1)
        compare(nextSpy.signalArguments[0][0], "a")
        compare(submittedSpy.count, 0)
        verify(form.second.editor.activeFocus)
        submittedSpy.target = form.second
        keyClick("b")
        keyClick(Qt.Key_Return)
        compare(submittedSpy.count, 1)
        compare(submittedSpy.signalArguments[0][0], "b")
    }

    function test_callerChangesTheText() {
        const input = createTemporaryObject(plain, testCase)
        input.model.text = "Bàn 5"
        compare(field(input).text, "Bàn 5")
        verify(findChild(input, "inputTextClear").visible)
    }

    function test_rightShiftStops() {
        // The guard's rule: only the right Shift key (xkb 62 here, 0x36 on Windows) is swallowed.
        verify(InputFormatter.isRightShift(Qt.Key_Shift, Qt.platform.os === "windows" ? 0x36 : 62))
        verify(!InputFormatter.isRightShift(Qt.Key_Shift, Qt.platform.os === "windows" ? 0x2A : 50))
        verify(!InputFormatter.isRightShift(Qt.Key_A, 62))
        // Other keys pass through the guard to the field.
        const input = createTemporaryObject(plain, testCase)
        typeText(input, "ab")
        keyClick(Qt.Key_Shift)
        keyClick("c")
        compare(input.model.text, "abc")
    }

    function test_multiLine() {
        const input = createTemporaryObject(plain, testCase, { "model.maxLines": 3 })
        typeText(input, "dong mot")
        compare(input.model.text, "dong mot")
        verify(field(input).implicitHeight > 0)
    }

    // A label that wraps and fits its font keeps its width without a binding loop when the layout
    // around it changes width (the harness fails on any warning).
    function test_labelFollowsALayoutsWidth() {
        const layout = createTemporaryObject(inLayout, testCase)
        const label = findChild(layout, "inputLabel")
        for (const w of [200, 500, 120]) {
            layout.width = w
            wait(20)
            verify(label.width <= w)
        }
        const star = findChild(layout, "inputLabelStar")
        verify(star.x + star.width <= layout.width + 1)
    }
}
