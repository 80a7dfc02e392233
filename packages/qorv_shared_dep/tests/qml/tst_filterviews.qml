import QtQuick
import QtTest
import Qorv.Core
import Qorv.Shared

// The quick-filter views: the date button and the chip wrap.
TestCase {
    id: testCase
    name: "FilterViews"
    when: windowShown
    visible: true
    width: 500
    height: 400

    Component {
        id: dateButton
        ButtonDateOption { label: "bills_fromDateText" }
    }
    Component {
        id: chipsComponent
        ListViewChipTime {
            width: 300
            title: "Thời gian"
        }
    }

    SignalSpy { id: triggeredSpy; signalName: "triggered" }
    SignalSpy { id: chipSpy; signalName: "chipTapped" }

    function test_dateText_data() {
        return [
            { tag: "empty", text: "", shown: "--/--/----" },
            { tag: "the word null", text: "null", shown: "--/--/----" },
            { tag: "a date", text: "01/02/2024", shown: "01/02/2024" },
        ]
    }
    function test_dateText(data) {
        const b = createTemporaryObject(dateButton, testCase, { dateText: data.text })
        compare(findChild(b, "buttonDateOptionText").text, data.shown)
    }

    function test_secondTapIsDropped() {
        const b = createTemporaryObject(dateButton, testCase, { dateText: "01/02/2024" })
        triggeredSpy.target = b
        triggeredSpy.clear()
        mouseClick(b)
        mouseClick(b)
        compare(triggeredSpy.count, 1)
        // The button's guard is the process's one tap guard.
        verify(!TapGuard.accept(b))
        // Another button's action is another action: it passes.
        const other = createTemporaryObject(dateButton, testCase, { y: 60 })
        triggeredSpy.target = other
        triggeredSpy.clear()
        mouseClick(other)
        compare(triggeredSpy.count, 1)
    }

    function test_chips() {
        const chips = [
            { label: "Hôm nay", value: 0, fromDate: "", toDate: "" },
            { label: "Hôm qua", value: 1, fromDate: "", toDate: "" },
            { label: "Tuần này", value: 2, fromDate: "", toDate: "" },
            { label: "Tháng này", value: 3, fromDate: "", toDate: "" }
        ]
        const list = createTemporaryObject(chipsComponent, testCase, { chips: chips })
        const w = list.chipWidth
        compare(w, FilterViews.chipBoxWidth(testCase.Window.window.width, AppConfig.isTabletDevice))
        // As many per run as fit, the run's free space between them.
        const perRun = Math.max(1, Math.floor(300 / w))
        const first = findChild(list, "chip_0")
        const last = findChild(list, "chip_" + (Math.min(perRun, chips.length) - 1))
        compare(first.x, 0)
        if (perRun > 1)
            compare(last.x + last.width, 300)
        chipSpy.target = list
        chipSpy.clear()
        mouseClick(findChild(list, "chip_2"))
        compare(chipSpy.count, 1)
        compare(chipSpy.signalArguments[0][0].label, "Tuần này")
        compare(chipSpy.signalArguments[0][0].value, 2)
    }
}
