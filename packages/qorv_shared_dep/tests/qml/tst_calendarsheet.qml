import QtQuick
import QtTest
import Qorv.Core
import Qorv.Shared

// The calendar and time sheets as a user drives them: days tapped on the month calendar (one day,
// or several with a preselection), the earliest day refused, confirm and cancel; the time wheels.
TestCase {
    id: tc
    name: "CalendarSheet"
    when: windowShown
    visible: true
    width: 600
    height: 800

    function init() {
        AppConfig.viewSize = Qt.size(600, 800)
    }

    Component {
        id: calendarSheet
        QORVCalendarSheet {}
    }
    Component {
        id: timeSheet
        QORVTimePickerSheet {}
    }

    function clickIn(p, name) {
        const item = findChild(p, name)
        verify(item, name)
        mouseClick(item)
    }

    function test_oneDay() {
        const p = createTemporaryObject(calendarSheet, tc, {
            firstDate: "2024-05-03", lastDate: "2034-05-03", initialDate: ""
        })
        const spy = signalSpy.createObject(tc, { target: p, signalName: "closeRequested" })
        const state = p.calendar.pickerState
        compare(state.hasSelection, false)
        // Confirm with nothing chosen: nothing handed on.
        clickIn(p, "backConfirmButton_apply")
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], undefined)
        // Browse to a month inside the limits and take a day.
        p.calendar.pickerState.pick("2024-05-20")
        compare(state.selectedDate, "2024-05-20")
        TapGuard.accept("calendarSheetTest/another")
        clickIn(p, "backConfirmButton_apply")
        compare(spy.count, 2)
        compare(spy.signalArguments[1][0], "2024-05-20")
        // Cancel hands on nothing.
        clickIn(p, "backConfirmButton_skip")
        compare(spy.count, 3)
        compare(spy.signalArguments[2][0], undefined)
        compare(findChild(p, "bottomSheet_title").text, "Chọn ngày")
    }

    function test_tappedDays() {
        const p = createTemporaryObject(calendarSheet, tc, {
            initialDate: "2024-05-07", firstDate: "2024-05-03", lastDate: "2024-06-10"
        })
        const state = p.calendar.pickerState
        compare(state.selectedDate, "2024-05-07")
        // A day before the earliest is refused.
        clickIn(p, "calendarSheet_calendar_day_2")
        compare(state.selectedDate, "2024-05-07")
        clickIn(p, "calendarSheet_calendar_day_9")
        compare(state.selectedDate, "2024-05-09")
        clickIn(p, "calendarSheet_calendar_next")
        compare(state.shownMonth, 6)
        // After the latest: refused.
        clickIn(p, "calendarSheet_calendar_day_11")
        compare(state.selectedDate, "2024-05-09")
    }

    function test_severalDays() {
        const p = createTemporaryObject(calendarSheet, tc, {
            multiple: true, preselectedDates: ["2024-05-12", "2024-05-02"],
            firstDate: "2024-05-01", lastDate: "2024-05-31", title: "promotion_selectDate"
        })
        const spy = signalSpy.createObject(tc, { target: p, signalName: "closeRequested" })
        const state = p.calendar.pickerState
        compare(state.selectedDates, ["2024-05-02", "2024-05-12"])
        verify(findChild(p, "calendarSheet_calendar_day_12").selected)
        clickIn(p, "calendarSheet_calendar_day_20")
        clickIn(p, "calendarSheet_calendar_day_2")
        compare(state.selectedDates, ["2024-05-12", "2024-05-20"])
        verify(!findChild(p, "calendarSheet_calendar_day_2").selected)
        clickIn(p, "backConfirmButton_apply")
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], ["2024-05-12", "2024-05-20"])
    }

    function test_timeWheels() {
        const p = createTemporaryObject(timeSheet, tc, { initialTime: "08:00" })
        const spy = signalSpy.createObject(tc, { target: p, signalName: "closeRequested" })
        compare(findChild(p, "timePickerSheet_text").text, "08:00")
        compare(findChild(p, "timePickerSheet_hours").currentIndex, 8)
        findChild(p, "timePickerSheet_hours").currentIndex = 7
        findChild(p, "timePickerSheet_minutes").currentIndex = 5
        compare(findChild(p, "timePickerSheet_text").text, "07:05")
        compare(findChild(p, "bottomSheet_title").text, "Chọn giờ")
        clickIn(p, "backConfirmButton_apply")
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "07:05")
        clickIn(p, "backConfirmButton_skip")
        compare(spy.count, 2)
        compare(spy.signalArguments[1][0], undefined)
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
