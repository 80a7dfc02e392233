import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import Qorv.Core
import Qorv.Shared

// The view builders as QML uses them: the cursor and emoji helpers on real fields, the drop-down
// wrapper, the date picker, the text input and search field, and the VAT sheet's typed rate.
TestCase {
    id: tc
    name: "ViewBuilders"
    when: windowShown
    visible: true
    width: 600
    height: 800

    function init() {
        AppConfig.viewSize = Qt.size(600, 800)
    }

    Component {
        id: plainField
        QQC2.TextField { width: 300 }
    }
    Component {
        id: sharedField
        QORVInputText {
            width: 300
            model: QORVInputTextModel {}
        }
    }
    Component {
        id: dropdown
        QORVDropdown { width: 200; color: Theme.surfaceAccent }
    }
    Component {
        id: picker
        QORVDateTimePicker {}
    }
    Component {
        id: textInput
        QORVTextInput { width: 300; hint: "label_hintSearch" }
    }
    Component {
        id: search
        QORVBuildSearch { width: 300 }
    }
    Component {
        id: vatSheet
        QORVBottomSheetVAT {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
    // A spy of its own for each test, so no spy ever points at another test's signal.
    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, tc, { target: target, signalName: signalName })
    }

    function test_cursorHelpersOnAField() {
        const f = createTemporaryObject(plainField, tc, { text: "abc" })
        f.cursorPosition = 0
        UtilWidget.setPointerAfterText(f)
        compare(f.cursorPosition, 3)
        UtilWidget.selectTextInForm(f)
        compare(f.selectionStart, 0)
        compare(f.selectionEnd, 3)
        compare(f.selectedText, "abc")
        // The money text with the caller's decimals, the cursor at its end.
        UtilWidget.buildInputDefault(f, 1234567.891, 2)
        compare(f.text, "1,234,567.89")
        compare(f.cursorPosition, f.text.length)
        UtilWidget.buildInputDefault(f, "2500000")
        compare(f.text, "2,500,000")
        UtilWidget.buildInputDefault(f, 5000000, 0, 1000000)
        compare(f.text, "1,000,000")
        f.text = "Cà phê ☕ sữa 👨‍👩‍👧"
        f.cursorPosition = 2
        UtilWidget.buildInputWithoutEmoji(f)
        compare(f.text, "Cà phê  sữa ")
        compare(f.cursorPosition, f.text.length)
    }

    function test_cursorHelpersOnTheSharedField() {
        const input = createTemporaryObject(sharedField, tc)
        // The record follows what the helpers write.
        UtilWidget.buildInputDefault(input, "5000")
        compare(input.model.text, "5,000")
        compare(input.editor.text, "5,000")
        compare(input.editor.cursorPosition, 5)
        input.setEdit("Bánh 🎂 kem", 2)
        UtilWidget.buildInputWithoutEmoji(input)
        compare(input.model.text, "Bánh  kem")
        compare(input.editor.cursorPosition, 9)
        input.editor.cursorPosition = 0
        UtilWidget.setPointerAfterText(input)
        compare(input.editor.cursorPosition, 9)
        UtilWidget.selectTextInForm(input)
        compare(input.editor.selectedText, "Bánh  kem")
    }

    function test_dropdown() {
        const d = createTemporaryObject(dropdown, tc, {
            items: [{ key: 2, label: "Hai" }, { key: 1, label: "Một" }, [7, null]],
            selectedKey: 1
        })
        compare(d.radius, 10)
        compare(d.entries.length, 3)
        compare(d.entries[0].value, 2)
        compare(d.entries[2].text, "") // an absent label is an empty text
        compare(findChild(d, "dropdownSelected").text, "Một")
        verify(!findChild(d, "dropdownUnderline").visible)
        const spy = spyOn(d, "changed")
        mouseClick(d.button)
        tryVerify(() => d.button.menuOpen)
        const menu = findChild(d.button, "dropdownMenu")
        tryVerify(() => findChild(menu.contentItem, "dropdownItem_0") !== null)
        const row = findChild(menu.contentItem, "dropdownItem_0")
        mouseClick(row)
        tryVerify(() => !d.button.menuOpen)
        tryCompare(spy, "count", 1)
        compare(spy.signalArguments[0][0], 2)
        // The builder does not set the value itself.
        compare(d.selectedKey, 1)
        // An object map works too.
        const m = createTemporaryObject(dropdown, tc, { items: { 3: "Ba", 4: "Bốn" }, selectedKey: 4 })
        compare(findChild(m, "dropdownSelected").text, "Bốn")
    }

    function clickIn(p, name) {
        const item = findChild(p, name)
        verify(item, name)
        mouseClick(item)
    }

    function test_datePicker() {
        const p = createTemporaryObject(picker, tc, {
            initialDate: "2024-05-07", firstDate: "2024-05-03", lastDate: "2024-06-10"
        })
        const spy = spyOn(p, "closeRequested")
        compare(p.pickerState.selectedDate, "2024-05-07")
        // A day before the first day cannot be chosen.
        clickIn(p, "dateTimePicker_day_2")
        compare(p.pickerState.selectedDate, "2024-05-07")
        clickIn(p, "dateTimePicker_day_9")
        compare(p.pickerState.selectedDate, "2024-05-09")
        compare(findChild(p, "dateTimePicker_headline").text, "Th 5, 9 thg 5")
        // The next month, then its last offered day.
        clickIn(p, "dateTimePicker_next")
        compare(p.pickerState.shownMonth, 6)
        clickIn(p, "dateTimePicker_day_11")
        compare(p.pickerState.selectedDate, "2024-05-09")
        clickIn(p, "dateTimePicker_day_10")
        clickIn(p, "dateTimePicker_ok")
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "2024-06-10")
        // Cancel gives nothing back.
        clickIn(p, "dateTimePicker_cancel")
        compare(spy.count, 2)
        compare(spy.signalArguments[1][0], undefined)
    }

    function test_datePickerThroughTheBus() {
        compare(UiBus.sheets.length, 0)
        let chosen = "unset"
        // Days as the screens hold them ("dd/MM/yyyy") or as "yyyy-MM-dd"; null is no limit.
        DateTimePicker.open("07/05/2024", null, "2024-05-20", (day) => chosen = day)
        compare(UiBus.sheets.length, 1)
        const sheet = UiBus.sheets[0]
        compare(sheet.component, "qrc:/Qorv/Shared/qml/components/QORVDateTimePicker.qml")
        compare(sheet.properties.initialDate, "2024-05-07")
        compare(sheet.properties.lastDate, "2024-05-20")
        UiBus.closeSheet(sheet.id, "2024-05-09")
        tryCompare(UiBus.sheets, "length", 0)
        tryVerify(() => chosen === "2024-05-09")
        // A Date object, and leaving without a choice: null.
        DateTimePicker.open(new Date(2024, 4, 7), undefined, undefined, (day) => chosen = day)
        compare(UiBus.sheets[0].properties.initialDate, "2024-05-07")
        UiBus.closeSheet(UiBus.sheets[0].id, undefined)
        tryVerify(() => chosen === null)
    }

    function test_datePickerYears() {
        const p = createTemporaryObject(picker, tc, { initialDate: "2020-03-15" })
        const years = p.pickerState.years
        compare(years[years.length - 1].year, 2021) // 1 January after the initial day's year
        mouseClick(findChild(p, "dateTimePicker_monthTitle"))
        verify(p.pickerState.yearMode)
        const list = findChild(p, "dateTimePicker_years")
        tryVerify(() => list.itemAtIndex(years.length - 1) !== null)
        const year = list.itemAtIndex(years.length - 1)
        compare(year.objectName, "dateTimePicker_year_2021")
        verify(year)
        mouseClick(year)
        verify(!p.pickerState.yearMode)
        compare(p.pickerState.shownYear, 2021)
        compare(p.pickerState.shownMonth, 1)
    }

    function test_textInput() {
        const t = createTemporaryObject(textInput, tc)
        // Autofocus unless the caller says otherwise.
        verify(t.editor.activeFocus)
        compare(t.editor.placeholderText, Tr.t("label_hintSearch"))
        const spy = spyOn(t, "edited")
        keyClick(Qt.Key_A)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "a")
        compare(t.border.color, t.borderColor) // the same outline with the focus
        const quiet = createTemporaryObject(textInput, tc, { autofocus: false, readOnly: true, y: 100 })
        verify(!quiet.editor.activeFocus)
        verify(quiet.editor.readOnly)
    }

    function test_searchOffline() {
        // Offline the step runs at once on every change (the debounced timing has a C++ test).
        const s = createTemporaryObject(search, tc, { isOnline: false })
        compare(s.height, 40 + 2 * 12)
        const spy = spyOn(s, "search")
        s.editor.forceActiveFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(spy.count, 2)
        verify(s.hasText)
        const clear = findChild(s, "buildSearch_clear")
        verify(clear && clear.visible)
        mouseClick(clear)
        compare(spy.count, 3)
        verify(!s.hasText)
        compare(s.text, "")
        tryVerify(() => !findChild(s, "buildSearch_clear"))
    }

    function test_vatTypedRate() {
        // Opened with a rate that is none of the rows: the typed rate and its confirm button.
        const sheet = createTemporaryObject(vatSheet, tc, { vatRate: 7 })
        const typed = findChild(sheet, "vatTypedRate")
        verify(typed.visible)
        compare(typed.input.editor.text, "7")
        const spy = spyOn(sheet, "selected")
        typed.input.editor.forceActiveFocus()
        typed.input.editor.selectAll()
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_5)
        keyClick(Qt.Key_X) // digits only
        keyClick(Qt.Key_0)
        compare(typed.input.editor.text, "100") // over 99
        mouseClick(findChild(sheet, "vatConfirm"))
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], 100)
        // A rate of the rows: no typed rate.
        const plain = createTemporaryObject(vatSheet, tc, { vatRate: 8 })
        verify(!findChild(plain, "vatTypedRate").visible)
    }
}
