import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import Qorv.Shared
import Qorv.Core

// The store's drop-down: what it shows, where its menu opens and what a choice reports.
TestCase {
    id: testCase
    name: "Dropdown"
    when: windowShown
    visible: true
    width: 400
    height: 600

    readonly property var fourItems: [
        { value: 1, text: "Khách lẻ" },
        { value: 2, text: "Khách sỉ" },
        { value: 3, text: "Nhà cung cấp" },
        { value: 4, text: "Đại lý" }
    ]

    Component {
        id: dropdownComponent
        DropdownButtonCustom {
            x: 40
            width: 200
            color: "white"
        }
    }

    Component {
        id: hiddenUnderline
        DropdownButtonHideUnderlineCustom {
            property alias dropdown: inner
            Item {
                width: 200
                height: 48
                DropdownButtonCustom { id: inner; width: 200; color: "white"; items: testCase.fourItems }
            }
        }
    }

    SignalSpy { id: changedSpy; signalName: "changed" }

    function make(props) {
        const d = createTemporaryObject(dropdownComponent, testCase, props)
        changedSpy.target = d
        changedSpy.clear()
        return d
    }
    function menu(d) {
        return findChild(d, "dropdownMenu")
    }
    function openMenu(d) {
        mouseClick(d)
        tryVerify(() => menu(d).opened)
        return menu(d)
    }
    function overlayHeight(d) {
        return menu(d).parent.height
    }

    function test_shows_data() {
        return [
            { tag: "selected item", items: testCase.fourItems, value: 3, hint: "Chọn", shown: "Nhà cung cấp", index: 2 },
            { tag: "no match shows the hint", items: testCase.fourItems, value: 9, hint: "customerDetail_selectTypeCustomer",
              shown: "Chọn loại khách hàng", index: -1 },
            { tag: "the first of equal values", items: [{ value: "a", text: "Một" }, { value: "a", text: "Hai" }],
              value: "a", hint: "", shown: "Một", index: 0 },
            { tag: "no items shows the hint", items: [], value: 1, hint: "Chọn", shown: "Chọn", index: -1 },
        ]
    }
    function test_shows(data) {
        const d = make({ items: data.items, value: data.value, hint: data.hint })
        compare(d.selectedIndex, data.index)
        const selected = findChild(d, "dropdownSelected")
        const hint = findChild(d, "dropdownHint")
        compare(selected.visible ? selected.text : hint.text, data.shown)
        compare(d.enabled, data.items.length > 0)
        compare(findChild(d, "dropdownArrow").color, data.items.length > 0 ? Theme.controlActive : Theme.controlInactive)
    }

    function test_disabledNeverOpens() {
        const d = make({ items: [] })
        mouseClick(d)
        wait(50)
        verify(!menu(d).visible)
        verify(!findChild(d, "dropdownHint").visible) // no hint given: the area stays empty
    }

    function test_opensOverTheButton() {
        // The selected row (index 1) lies centred over the button.
        const d = make({ items: testCase.fourItems, value: 2, y: 200 })
        const m = openMenu(d)
        const p = d.mapToItem(null, 0, 0)
        compare(m.width, 240)             // 16 more at the start, 24 at the end
        compare(m.x, p.x - 16)
        compare(m.height, 16 + 4 * 48)
        compare(m.y, p.y - (8 + 48))      // row 1's top over the button's top
        const row = findChild(m.contentItem, "dropdownItem_1")
        compare(row.mapToItem(null, 0, 0).y, p.y)
        verify(row.activeFocus)           // the selected row takes the focus
    }

    function test_opensAboveNearTheBottom() {
        const d = make({ items: testCase.fourItems, value: 1 })
        const h = overlayHeight(d)
        d.y = h - d.height - 10           // the button sits just above the window's bottom edge
        const m = openMenu(d)
        const bottom = d.mapToItem(null, 0, d.height).y
        // The menu would run past H - 48: it is moved up to end at the button's bottom.
        compare(m.y + m.height, Math.max(bottom, h - 48))
        verify(m.y < d.mapToItem(null, 0, 0).y)
    }

    function test_keepsAwayFromTheTop() {
        // Row 1 over a button at 100 would put the menu's top at 44, within 48 of the top edge.
        const d = make({ items: testCase.fourItems, value: 2, y: 100 })
        const m = openMenu(d)
        compare(m.y, 48)
    }

    function test_noSelectionPlacesTheFirstRow() {
        const d = make({ items: testCase.fourItems, value: undefined, y: 200 })
        const m = openMenu(d)
        compare(m.y, d.mapToItem(null, 0, 0).y - 8)
    }

    function test_widerThanTheWindow() {
        const d = make({ items: testCase.fourItems, value: 1, y: 100 })
        const w = menu(d).parent.width
        d.x = -30
        d.width = w + 100
        const m = openMenu(d)
        compare(m.width, w)
        compare(m.x, 0)
    }

    function test_longListIsCappedAndScrolled() {
        const many = []
        for (let i = 0; i < 40; ++i)
            many.push({ value: i, text: "Mục " + i })
        const d = make({ items: many, value: 30, y: 200 })
        const m = openMenu(d)
        const h = overlayHeight(d)
        compare(m.height, h - 96)
        // Scrolled so that row 30 lies over the button where it can.
        const row = findChild(m.contentItem, "dropdownItem_30")
        verify(row)
        verify(Math.abs(row.mapToItem(null, 0, 0).y - d.mapToItem(null, 0, 0).y) < 1)
    }

    function test_choosing() {
        const d = make({ items: testCase.fourItems, value: 2, y: 100 })
        let m = openMenu(d)
        mouseClick(findChild(m.contentItem, "dropdownItem_3"))
        tryVerify(() => !m.visible)
        compare(changedSpy.count, 1)
        compare(changedSpy.signalArguments[0][0], 4)
        compare(d.value, 2) // the caller sets the value itself
        // The selected row again: still reported.
        m = openMenu(d)
        mouseClick(findChild(m.contentItem, "dropdownItem_1"))
        tryVerify(() => !m.visible)
        compare(changedSpy.count, 2)
        compare(changedSpy.signalArguments[1][0], 2)
        // Escape closes without a choice.
        m = openMenu(d)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !m.visible)
        compare(changedSpy.count, 2)
    }

    function test_keyboard() {
        const d = make({ items: testCase.fourItems, value: 1, y: 100 })
        d.forceActiveFocus()
        keyClick(Qt.Key_Space)
        const m = menu(d)
        tryVerify(() => m.opened)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => !m.visible)
        compare(changedSpy.signalArguments[0][0], 3)
    }

    function test_underline() {
        const d = make({ items: testCase.fourItems })
        verify(findChild(d, "dropdownUnderline").visible)
        const marked = createTemporaryObject(hiddenUnderline, testCase)
        verify(!findChild(marked.dropdown, "dropdownUnderline").visible)
    }
}
